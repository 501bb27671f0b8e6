/*
 * Implements the parts of the device layer that need logic: turning a locale name into a language
 * number, and checking web addresses before they are opened. OpenURL validates and records an
 * address, then hands it to the virtual OpenURLNow, which a real device overrides.
 */
#include "engine/platform/Platform.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::int32_t Platform::LanguageFromLocale(std::string_view locale) {
    std::string l;
    // The cast matters: tolower is undefined for negative char values, which non-ASCII bytes can
    // give.
    for (char c : locale) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::replace(l.begin(), l.end(), '-', '_');
    auto starts = [&](std::string_view p) { return l.compare(0, p.size(), p) == 0; };
    // Script and region decide the variant: "zh-TW" becomes "zh_tw" and gives 41, "zh_CN" gives
    // 40, and a bare "zh" gives 6.
    if (starts("zh")) {
        if (l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
            l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos)
            return static_cast<std::int32_t>(SystemLanguage::ChineseTraditional);
        if (l.find("hans") != std::string::npos || l.find("_cn") != std::string::npos ||
            l.find("_sg") != std::string::npos)
            return static_cast<std::int32_t>(SystemLanguage::ChineseSimplified);
        return static_cast<std::int32_t>(SystemLanguage::Chinese);
    }
    if (starts("en")) return static_cast<std::int32_t>(SystemLanguage::English);
    // The rest of the platform numbering, for the languages a phone commonly reports.
    static const std::pair<std::string_view, std::int32_t> others[] = {
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
        {"nl", 9},  {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17},
        {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25},
        {"nb", 26}, {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"hr", 31}, {"sr", 31},
        {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
    };
    // The first matching prefix wins: "de_DE" gives 15. An empty or unlisted locale falls through
    // to Unknown.
    for (const auto& [prefix, code] : others) {
        if (starts(prefix)) return code;
    }
    return static_cast<std::int32_t>(SystemLanguage::Unknown);
}

bool Platform::IsWebAddress(std::string_view url) {
    auto lower = std::string(url.substr(0, 8));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto hasHost = [&](std::size_t schemeLength) { return url.size() > schemeLength; };
    if (lower.compare(0, 7, "http://") == 0) return hasHost(7);
    if (lower.compare(0, 8, "https://") == 0) return hasHost(8);
    return false;
}

bool Platform::OpenURL(std::string_view url) {
    std::string address(url);
    if (!IsWebAddress(address)) {
        Log::Warning("Refused to open \"" + address + "\": only http and https addresses are opened");
        return false;
    }
    if (address.find_first_of("\r\n") != std::string::npos || address.find('\0') != std::string::npos) {
        Log::Warning("Refused to open a web address with control characters");
        return false;
    }
    // Recorded before the attempt, so the list also holds addresses that the device then failed to
    // open.
    openedUrls_.push_back(address);
    return OpenURLNow(address);
}

bool Platform::OpenURLNow(const std::string& url) {
    Log::Info("Web address (not opened headless): " + url);
    return true;
}

}  // namespace engine
