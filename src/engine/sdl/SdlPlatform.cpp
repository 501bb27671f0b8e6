/*
 * Answers device requests through SDL. The language is read once, at construction, and the
 * clipboard is the system's only when a window was given; without one both directions fall back to
 * the base class.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/log/Log.h"

namespace engine {

SdlPlatform::SdlPlatform(std::uint32_t seed, SDL_Window* window) : Platform(seed), useSystemClipboard_(window != nullptr) {
    SetLanguage(SystemLanguageCode());
}

std::int32_t SdlPlatform::SystemLanguageCode() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::int32_t code = static_cast<std::int32_t>(SystemLanguage::English);
    // SDL ends the list with an entry whose language is null, so an empty list fails this test and
    // English stays.
    if (locales && locales[0].language) {
        std::string name = locales[0].language;
        if (locales[0].country) name += std::string("_") + locales[0].country;
        code = LanguageFromLocale(name);
    }
    SDL_free(locales);
    return code;
}

std::string SdlPlatform::GetClipboard() const {
    if (!useSystemClipboard_) return Platform::GetClipboard();
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // The text is SDL's allocation, so it is copied first and then freed here.
    SDL_free(text);
    return out;
}

void SdlPlatform::SetClipboard(std::string text) {
    if (!useSystemClipboard_) {
        Platform::SetClipboard(std::move(text));
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("Clipboard: ") + SDL_GetError());
}

bool SdlPlatform::OpenURLNow(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
