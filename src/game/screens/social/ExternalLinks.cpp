/*
 * Finds the web page for a post in a JSON setting. ForPost loads the text, FromText parses it and
 * looks up the entry, and IsAllowed decides whether the entry's address is accepted. The failures
 * handled here end in the default address, so a caller needs no error handling of its own for
 * them.
 */
#include "game/screens/social/ExternalLinks.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Json.h"

#include <fmt/format.h>

#include <cctype>

namespace game {

bool ExternalLinks::IsAllowed(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    // Refusing the bare scheme also guarantees that the rest below has a first character to read.
    if (address.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    }
    const std::string_view rest = address.substr(scheme.size());
    const char first = rest.front();
    if (first == '/' || first == '.' || first == '-' || first == '@' || first == ':') return false;
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // Codes up to 0x20 take in the space, tabs and line breaks. Bytes from 0x80 up are let
        // through.
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
    }
    return true;
}

std::string ExternalLinks::FromText(std::string_view text, std::int32_t postId, std::string_view file) {
    const std::string fallback(kDefaultAddress);
    try {
        const engine::ui::JsonValue root = engine::ui::JsonParse(text);
        const engine::ui::JsonValue* posts = root.isObject() ? root.Get("posts") : nullptr;
        if (!posts || !posts->isObject()) {
            engine::Log::Warning(fmt::format("{}: no \"posts\" object; post {} opens {}", file, postId, fallback));
            return fallback;
        }
        // JSON object keys are text, so post 3901400 is looked up as "3901400".
        const std::string key = std::to_string(postId);
        const engine::ui::JsonValue* entry = posts->Get(key);
        if (!entry) {
            engine::Log::Warning(fmt::format("{}: posts.{} is not set; it opens {}", file, key, fallback));
            return fallback;
        }
        if (!entry->isString() || !IsAllowed(entry->string())) {
            engine::Log::Error(fmt::format("{}: posts.{} must be an https address; it opens {} instead", file, key, fallback));
            return fallback;
        }
        return entry->string();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{}: {}; post {} opens {}", file, e.what(), postId, fallback));
        return fallback;
    }
}

std::string ExternalLinks::ForPost(const engine::Resources& resources, std::int32_t postId) {
    const auto text = resources.LoadText(kConfigPath);
    if (!text) {
        engine::Log::Warning(fmt::format("{} not found; post {} opens {}", kConfigPath, postId, kDefaultAddress));
        return std::string(kDefaultAddress);
    }
    return FromText(*text, postId, kConfigPath);
}

}  // namespace game
