/*
 * Moves a chip between its recorded start position and the pointer, with isSet_ deciding where it
 * ends. SetStartPos must run once the chip stands where it belongs, since ResetPos and UpdateUI
 * send it back there. Dragging switches the chip's pointer target off; OnEndDrag restores it
 * unless a slot has meanwhile set isSet_ through SetState.
 */
#include "game/screens/week/NextDayTransitionOption.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "game/widgets/ScreenParts.h"

namespace game {

void NextDayTransitionOption::Bind(const ScreenParts& parts) {
    Text = &parts.Get<engine::ui::Label>("Text");
    backGround = &parts.Get<engine::ui::Image>("Background");
    self_ = &parts.Get<engine::ui::Image>("");
    layout_ = &parts.Get<engine::ui::LayoutElement>("");
}

bool NextDayTransitionOption::IsPointerTarget() const { return self_ && self_->raycastTarget; }

engine::ui::Color NextDayTransitionOption::BackgroundColor() const { return backGround ? backGround->color : engine::ui::Color{}; }

void NextDayTransitionOption::UpdateUI(std::int32_t trigger, const std::string& content, engine::ui::Color backgroundColor) {
    isSet_ = false;
    ResetPos();
    SetPointerTarget(true);
    backGround->color = backgroundColor;
    content_ = content;
    triggerID_ = trigger;
    Text->SetText(content_);
}

void NextDayTransitionOption::SetStartPos() { startPos_ = engine::ui::GetWorldPosition(gameObject()); }

void NextDayTransitionOption::ResetPos() { engine::ui::SetWorldPosition(gameObject(), startPos_); }

void NextDayTransitionOption::SetPointerTarget(bool on) {
    if (self_) self_->raycastTarget = on;
}

void NextDayTransitionOption::SetLaidOutByRow(bool byRow) {
    // ignoreLayout is the opposite of byRow, so byRow true with ignoreLayout already false is no
    // change, and the layout is not marked dirty for nothing.
    if (!layout_ || layout_->ignoreLayout == !byRow) return;
    layout_->ignoreLayout = !byRow;
    layout_->SetLayoutDirty();
}

void NextDayTransitionOption::OnBeginDrag(engine::ui::PointerEventData&) {
    SetPointerTarget(false);
    // Drawn above the other chips while it travels.
    if (engine::Object* row = gameObject().parent()) row->SetAsLastSibling();
    gameObject().SetAsLastSibling();
}

void NextDayTransitionOption::OnDrag(engine::ui::PointerEventData& e) { engine::ui::SetWorldPosition(gameObject(), e.position); }

void NextDayTransitionOption::OnEndDrag(engine::ui::PointerEventData&) {
    // The slot has already moved a placed chip, so it must not be sent back; its pointer target
    // stays off.
    if (isSet_) return;
    SetPointerTarget(true);
    ResetPos();
}

}  // namespace game
