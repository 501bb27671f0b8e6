#pragma once
// What the game asks of the device: language, clipboard, web addresses, display, quitting, and
// uniform random numbers. This base class is the headless device (a fixed 1080 x 1920 display,
// an in-memory clipboard, web addresses recorded instead of opened); the SDL layer derives the real one.
#include "engine/platform/Random.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// System-language numbers, in the platform's numbering.
enum class SystemLanguage : std::int32_t {
    Chinese = 6,
    English = 10,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;  // in pixels, origin bottom-left as the display reports it
};

class Platform {
public:
    explicit Platform(std::uint32_t seed = 1) : random_(seed) {}
    virtual ~Platform() = default;

    // The system language; `--lang` overrides it (SetLanguage).
    virtual std::int32_t Language() const { return language_; }
    void SetLanguage(std::int32_t code) { language_ = code; }
    // Maps a locale name such as "en_US" or "zh_TW" to the platform numbering.
    static std::int32_t LanguageFromLocale(std::string_view locale);

    virtual std::string GetClipboard() const { return clipboard_; }
    virtual void SetClipboard(std::string text) { clipboard_ = std::move(text); }

    // Opens a web address in the browser. Only http and https addresses are opened; anything else
    // is refused (false) and logged.
    bool OpenURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    static bool IsWebAddress(std::string_view url);

    virtual int DisplayWidth() const { return displayWidth_; }
    virtual int DisplayHeight() const { return displayHeight_; }
    virtual SafeArea GetSafeArea() const { return {0, 0, float(DisplayWidth()), float(DisplayHeight())}; }
    void SetDisplaySize(int width, int height) { displayWidth_ = width; displayHeight_ = height; }

    // Asks the frame loop to stop after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Random& random() { return random_; }

protected:
    virtual bool OpenURLNow(const std::string& url);

private:
    std::int32_t language_ = static_cast<std::int32_t>(SystemLanguage::English);
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    int displayWidth_ = 1080;
    int displayHeight_ = 1920;
    bool quitRequested_ = false;
    Random random_;
};

}  // namespace engine
