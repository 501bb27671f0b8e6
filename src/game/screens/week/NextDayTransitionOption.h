#pragma once
// One to-do chip of the weekly planning: a coloured label the player drags into a slot. While it
// is dragged it is no pointer target, so the slot under the pointer receives the drop; a chip
// that is not placed goes back to where it was laid out, a placed one stays in its slot for good.
//
// Parts: Background (image, tinted), Text (label); the chip's own image is its pointer target.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Label;
class LayoutElement;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class NextDayTransitionOption : public engine::Component,
                                public engine::ui::BeginDragHandler,
                                public engine::ui::DragHandler,
                                public engine::ui::EndDragHandler {
public:
    std::int32_t TriggerID() const { return triggerID_; }
    const std::string& Content() const { return content_; }
    bool isSet() const { return isSet_; }
    engine::Vec2 startPos() const { return startPos_; }
    bool IsPointerTarget() const;
    engine::ui::Color BackgroundColor() const;

    void UpdateUI(std::int32_t trigger, const std::string& content, engine::ui::Color backgroundColor);
    // Records where the chip stands now as the place it returns to.
    void SetStartPos();
    void ResetPos();
    void SetState(bool isInSlot) { isSet_ = isInSlot; }
    void SetPointerTarget(bool on);
    // While laid out in a row the row places the chip; afterwards the chip keeps its own place.
    void SetLaidOutByRow(bool byRow);

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void Bind(const ScreenParts& parts);

private:
    engine::ui::Label* Text = nullptr;
    engine::ui::Image* backGround = nullptr;
    engine::ui::Image* self_ = nullptr;
    engine::ui::LayoutElement* layout_ = nullptr;
    std::int32_t triggerID_ = 0;
    std::string content_;
    engine::Vec2 startPos_;
    bool isSet_ = false;
};

}  // namespace game
