/*
 * Opens a configured feedback address in the browser. A tap loads the setting,
 * FeedbackAddressFromText parses and checks it, and the result goes to the platform. Each failure
 * on the way is logged and ends in the default address, so the button has an address to open
 * whatever the file holds.
 */
#include "game/screens/system/UIDemoEndPopup.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Json.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/ExternalLinks.h"

#include <fmt/format.h>

namespace game {

// The file name serves only the log messages. {} gives a warning and the default, {"feedback": 5}
// an error and the default.
std::string UIDemoEndPopup::FeedbackAddressFromText(std::string_view text, std::string_view file) {
    const std::string fallback(ExternalLinks::kDefaultAddress);
    try {
        const engine::ui::JsonValue root = engine::ui::JsonParse(text);
        // A top level that is not an object, such as a list, is treated like a missing entry.
        const engine::ui::JsonValue* entry = root.isObject() ? root.Get("feedback") : nullptr;
        if (!entry) {
            engine::Log::Warning(fmt::format("{}: \"feedback\" is not set; the feedback button opens {}", file, fallback));
            return fallback;
        }
        // The type is tested first, so string() is only called on an entry that is a string.
        if (!entry->isString() || !ExternalLinks::IsAllowed(entry->string())) {
            engine::Log::Error(fmt::format("{}: \"feedback\" must be an https address; the feedback button opens {} instead", file, fallback));
            return fallback;
        }
        return entry->string();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{}: {}; the feedback button opens {}", file, e.what(), fallback));
        return fallback;
    }
}

std::string UIDemoEndPopup::FeedbackAddress(const engine::Resources& resources) {
    const auto text = resources.LoadText(kConfigPath);
    if (!text) {
        engine::Log::Warning(fmt::format("{} not found; the feedback button opens {}", kConfigPath, ExternalLinks::kDefaultAddress));
        return std::string(ExternalLinks::kDefaultAddress);
    }
    return FeedbackAddressFromText(*text, kConfigPath);
}

void UIDemoEndPopup::Bind(const ScreenParts& parts) {
    parts.Get<engine::ui::Button>("Panel/Link").onClick.AddListener([this] { OnClickLink(); });
    // Find instead of Get, because a template may leave this button out.
    if (auto* close = parts.Find<engine::ui::Button>("Panel/Close")) close->onClick.AddListener([this] { Close(); });
}

void UIDemoEndPopup::OnClickLink() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // The address is worked out at each tap, not when the screen is bound.
    engine->platform().OpenURL(FeedbackAddress(engine->resources()));
}

}  // namespace game
