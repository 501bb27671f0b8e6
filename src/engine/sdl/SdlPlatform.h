#pragma once
// The device as SDL sees it: the system language from the preferred locales, the system
// clipboard, the browser for web addresses, and the window's size and safe area.
#include "engine/platform/Platform.h"

#include <SDL.h>

namespace engine {

class SdlPlatform final : public Platform {
public:
    SdlPlatform(std::uint32_t seed, SDL_Window* window = nullptr);
    std::string GetClipboard() const override;
    void SetClipboard(std::string text) override;

    // The system language from the locale SDL reports (en_US -> English, zh_TW -> Traditional
    // Chinese, and so on).
    static std::int32_t SystemLanguageCode();

protected:
    bool OpenURLNow(const std::string& url) override;

private:
    bool useSystemClipboard_;
};

}  // namespace engine
