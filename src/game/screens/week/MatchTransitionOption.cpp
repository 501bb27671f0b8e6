/*
 * Draws the tile entirely from one flag: Paint turns isSelect_ into the cross, the picture and the
 * text colour. ReadProperties takes the looks from the template and Bind finds the parts, which
 * must be there before Init paints. A click then sets the flag, repaints and calls back, in that
 * order, so a listener asking GetSelectState sees the new value.
 */
#include "game/screens/week/MatchTransitionOption.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/widgets/ScreenParts.h"

namespace game {

void MatchTransitionOption::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    InkRefID = props.Int("InkRefID", InkRefID);
    ProfileGrid = props.String("ProfileGrid", ProfileGrid);
    ProfileGridSelect = props.String("ProfileGridSelect", ProfileGridSelect);
    SelectTextColor = props.ColorValue("SelectTextColor", SelectTextColor);
    NormalTextColor = props.ColorValue("NormalTextColor", NormalTextColor);
}

void MatchTransitionOption::Bind(const ScreenParts& parts) {
    Background = &parts.Get<engine::ui::Image>("Background");
    Content = &parts.Get<engine::ui::Label>("Content");
    Close = &parts.Object("Close");
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClickSelect(); });
    parts.Get<engine::ui::Button>("Close").onClick.AddListener([this] { OnClickClose(); });
}

void MatchTransitionOption::Paint() {
    Close->SetActive(isSelect_);
    Background->SetSprite(isSelect_ ? ProfileGridSelect : ProfileGrid);
    Content->color = isSelect_ ? SelectTextColor : NormalTextColor;
}

// Resets without calling back: the owner learns of clicks, not of its own reset.
void MatchTransitionOption::Init(const std::string& desc, std::function<void()> selectCallback) {
    isSelect_ = false;
    Content->SetText(desc);
    Paint();
    clickCallback = std::move(selectCallback);
}

void MatchTransitionOption::OnClickSelect() {
    // Without this, a second tap on a ticked tile would report a change that did not happen.
    if (isSelect_) return;
    isSelect_ = true;
    Paint();
    if (clickCallback) clickCallback();
}

void MatchTransitionOption::OnClickClose() {
    isSelect_ = false;
    Paint();
    if (clickCallback) clickCallback();
}

}  // namespace game
