/*
 * Turns drag steps and direct calls into one like or pass decision for each Init. Init fills the
 * card and makes it ready; drags, releases and the trigger methods all end in Decide, which sets
 * isTrigger_ so that later input is ignored until the next Init. Bind and the first OnEnable have
 * to come before Init, which writes through the bound widgets and moves the card to the start
 * position taken there.
 */
#include "game/screens/week/MatchTransitionComponent.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ImageLoader.h"
#include "game/widgets/ScreenParts.h"
#include "game/tables/TableController.h"

#include <cmath>

namespace game {

void MatchTransitionComponent::Bind(const ScreenParts& parts) {
    Like = &parts.Object("Face/Like");
    Pass = &parts.Object("Face/Pass");
    Photo = &parts.Get<engine::ui::Image>("Face/Photo");
    Name = &parts.Get<engine::ui::Label>("Face/Name");
    Description = &parts.Get<engine::ui::Label>("Face/Description");
    animator_ = &parts.Get<engine::ui::Animator>("");
    self_ = &parts.Get<engine::ui::Image>("");
}

void MatchTransitionComponent::OnEnable() {
    // Taken only once, since a later enabling may find the card where a drag left it.
    if (isSetStart_) return;
    isSetStart_ = true;
    startPos_ = gameObject().rect().anchoredPosition;
}

void MatchTransitionComponent::Init(std::int32_t dateID, Decision likeCallback) {
    const TableController* tables = TableController::Instance();
    const DatingAppTableData* row = tables ? tables->_DatingAppTable.Find(dateID) : nullptr;
    // A missing row is logged, but the card is still reset, with an empty name and description.
    if (!row) engine::Log::Error("No DatingApp row " + std::to_string(dateID));
    Name->SetText(row && tables ? tables->GetAccountText(row->AccountID) : std::string());
    Description->SetText(row && tables ? tables->GetLocaliztionText(row->DescID) : std::string());
    if (auto photo = ImageLoader::GetDatingAppImage(dateID)) Photo->SetSprite(photo->path);
    Like->SetActive(false);
    Pass->SetActive(false);
    isTrigger_ = false;
    isDragable_ = true;
    lastDx_ = 0;
    gameObject().rect().anchoredPosition = startPos_;
    self_->raycastTarget = true;
    animator_->SetTrigger("Reset");
    callback = std::move(likeCallback);
    dateID_ = dateID;
}

bool MatchTransitionComponent::IsLikeShown() const { return Like && Like->activeSelf(); }
bool MatchTransitionComponent::IsPassShown() const { return Pass && Pass->activeSelf(); }

void MatchTransitionComponent::OnDrag(engine::ui::PointerEventData& e) { DragBy(e.delta.x); }

void MatchTransitionComponent::OnEndDrag(engine::ui::PointerEventData&) { Release(); }

void MatchTransitionComponent::DragBy(float dx) {
    if (!isDragable_ || isTrigger_) return;
    lastDx_ = dx;
    engine::Vec2& pos = gameObject().rect().anchoredPosition;
    // Tests the position after the step. At 140 units to the right a step of 10 still moves the
    // card to 150; a step of 11 decides it and leaves it at 140.
    if (std::fabs(pos.x + dx - startPos_.x) <= kDecideBound) {
        if (dx > 0) {
            Like->SetActive(true);
            Pass->SetActive(false);
        } else if (dx < 0) {
            Pass->SetActive(true);
            Like->SetActive(false);
        }
        pos.x += dx;
        return;
    }
    // The direction of this step decides, not the side the card is on; a step of 0 decides
    // nothing.
    if (dx > 0) TriggerLike();
    else if (dx < 0) TriggerPass();
}

void MatchTransitionComponent::Release() {
    if (!isDragable_ || isTrigger_) return;
    // Only the last step counts: 100 to the right and then 5 back is a pass. So is a release with
    // no step and no like badge.
    if (lastDx_ > 0 || (lastDx_ == 0 && IsLikeShown())) TriggerLike();
    else TriggerPass();
}

void MatchTransitionComponent::TriggerLike() { Decide(true); }
void MatchTransitionComponent::TriggerPass() { Decide(false); }

void MatchTransitionComponent::Decide(bool isLike) {
    if (isTrigger_ || !isDragable_) return;
    animator_->SetTrigger(isLike ? "Like" : "Pass");
    // A decided card leaves; the one beneath takes the pointer.
    self_->raycastTarget = false;
    // Set before the callback runs, so a trigger call made from inside it returns at once.
    isTrigger_ = true;
    if (callback) callback(isLike, dateID_);
}

// Shows the badge without deciding. If no drag step followed Init, a Release after this counts as
// a like, because lastDx_ is still 0.
void MatchTransitionComponent::OpenLike() {
    if (!isDragable_) return;
    Like->SetActive(true);
    Pass->SetActive(false);
}

void MatchTransitionComponent::OpenPass() {
    if (!isDragable_) return;
    Pass->SetActive(true);
    Like->SetActive(false);
}

}  // namespace game
