#pragma once
// One profile card of the dating app. Dragged sideways within 150 units of where it started, it
// follows the finger and shows the like or pass badge; past that bound, or when let go, it is
// decided: like when the last step went right (or stood still with the like badge up), pass
// otherwise. A decided card plays "Like" or "Pass" on its animator and tells the callback once.
//
// Parts: Face (what the animator moves), Face/Like, Face/Pass (badges), Face/Photo (image),
// Face/Name, Face/Description (labels); the animator on the card's own object with the triggers
// "Like", "Pass" and "Reset".
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <functional>

namespace engine {
class Object;
}
namespace engine::ui {
class Animator;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class MatchTransitionComponent : public engine::Component, public engine::ui::DragHandler, public engine::ui::EndDragHandler {
public:
    static constexpr float kDecideBound = 150;  // canvas units from the start
    using Decision = std::function<void(bool isLike, std::int32_t dateID)>;

    void Init(std::int32_t dateID, Decision likeCallback);
    void TriggerLike();
    void TriggerPass();
    void OpenLike();
    void OpenPass();
    void SetDragable(bool isDrag) { isDragable_ = isDrag; }

    // One drag step of `dx` canvas units, and the release.
    void DragBy(float dx);
    void Release();

    std::int32_t dateID() const { return dateID_; }
    bool isTrigger() const { return isTrigger_; }
    bool isDragable() const { return isDragable_; }
    bool IsLikeShown() const;
    bool IsPassShown() const;
    engine::Vec2 startPos() const { return startPos_; }

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void Bind(const ScreenParts& parts);

protected:
    void OnEnable() override;

private:
    void Decide(bool isLike);
    engine::Object* Like = nullptr;
    engine::Object* Pass = nullptr;
    engine::ui::Image* Photo = nullptr;
    engine::ui::Label* Name = nullptr;
    engine::ui::Label* Description = nullptr;
    engine::ui::Animator* animator_ = nullptr;
    engine::ui::Image* self_ = nullptr;
    bool isSetStart_ = false;
    engine::Vec2 startPos_;
    Decision callback;
    std::int32_t dateID_ = 0;
    bool isTrigger_ = false;
    bool isDragable_ = false;
    float lastDx_ = 0;
};

}  // namespace game
