#pragma once
// The closing panel of a demo build (screen tag DemoEndPopup): one button opens the feedback form
// in the browser. Its address is a setting (resources/Config/feedback.json, "feedback"); only an
// https address is opened, and a missing or refused one falls back to our own feedback page.
#include "game/framework/UIControllerBasic.h"

#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace game {

class ScreenParts;

class UIDemoEndPopup : public UIControllerBasic {
public:
    static constexpr std::string_view kConfigPath = "Config/feedback.json";

    void OnClickLink();
    // The configured address (the default when the setting is missing or refused).
    static std::string FeedbackAddress(const engine::Resources& resources);
    static std::string FeedbackAddressFromText(std::string_view text, std::string_view file);

    // Parts: Panel/Link (a button); optional Panel/Close.
    void Bind(const ScreenParts& parts);
};

}  // namespace game
