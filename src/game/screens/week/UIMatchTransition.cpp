/*
 * Leads the player from ticking about-me tiles to swiping cards, and hands what was chosen to the
 * story. OnClickCompletePhase1 turns ticked tiles into story variables in inkRef_ and deals the
 * candidates to the cards. Swipes report to OnSwapComponent, which advances currentIndex_, adds a
 * match's variable to inkRef_ and opens the match panel after a pause. The week moves on with
 * NextWeekFromDatingApp after the last card: from a delayed routine if it was no match, from
 * OnClickConfirmMatch if it was.
 */
#include "game/screens/week/UIMatchTransition.h"

#include "engine/analytics/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/base/CompositeFormat.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/week/MatchTransitionComponent.h"
#include "game/screens/week/MatchTransitionOption.h"
#include "game/screens/week/WeekSound.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

namespace game {

namespace {

// Puts a comma before each id but the first: 3 and 5 give "3,5", no ids an empty string.
std::string Joined(const std::vector<std::int32_t>& ids) {
    std::string out;
    for (std::int32_t id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

}  // namespace

void UIMatchTransition::Bind(const ScreenParts& parts) {
    Phase1 = &parts.Object("Phase1");
    Phase2 = &parts.Object("Phase2");
    MatchPanel = &parts.Object("MatchPanel");
    Background = &parts.Object("Phase2/Background");
    CompleteButton = &parts.Object("Phase1/Complete");
    matchPhoto = &parts.Get<engine::ui::Image>("MatchPanel/Card/Photo");
    matchText = &parts.Get<engine::ui::Label>("MatchPanel/Card/Text");
    swipeSound_ = parts.Find<engine::audio::AudioSource>("Phase2/Swipe");
    matchSound_ = parts.Find<engine::audio::AudioSource>("MatchPanel");
    engine::Object& options = parts.Object("Phase1/Options");
    // The child order decides which text a tile gets in SetPhase1.
    for (std::size_t i = 0; i < options.childCount(); ++i) {
        if (auto* option = options.child(i)->GetComponent<MatchTransitionOption>()) AboutMeOptions_.push_back(option);
    }
    // Card0 must be the first one swiped, because the buttons pick the card by currentIndex_.
    for (int i = 0; i < kCards; ++i) TransitionComponents_.push_back(&parts.Get<MatchTransitionComponent>(fmt::format("Phase2/Cards/Card{}", i)));
    parts.Get<engine::ui::Button>("Phase1/Complete").onClick.AddListener([this] { OnClickCompletePhase1(); });
    parts.Get<engine::ui::Button>("Phase2/Buttons/Like").onClick.AddListener([this] { OnClickLike(); });
    parts.Get<engine::ui::Button>("Phase2/Buttons/Pass").onClick.AddListener([this] { OnClickPass(); });
    parts.Get<engine::ui::Button>("MatchPanel/Card/Confirm").onClick.AddListener([this] { OnClickConfirmMatch(); });
}

void UIMatchTransition::Show() {
    currentIndex_ = 0;
    inkRef_.clear();
    Phase1->SetActive(true);
    Phase2->SetActive(false);
    MatchPanel->SetActive(false);
    UIControllerBasic::Show();
    SetPhase1();
}

void UIMatchTransition::SetPhase1() {
    const TableController* tables = TableController::Instance();
    for (std::size_t i = 0; i < AboutMeOptions_.size(); ++i) {
        // Text ids run on from optionTextStartID, so the third tile shows optionTextStartID + 2.
        // The story variable does not hang on this position but on the tile's own inkRefID.
        const std::int32_t id = optionTextStartID + static_cast<std::int32_t>(i);
        AboutMeOptions_[i]->Init(tables ? tables->GetLocaliztionText(id) : std::string(), [this] { OnSelectOption(); });
    }
    CompleteButton->SetActive(false);
    Background->SetActive(false);
}

void UIMatchTransition::OnSelectOption() {
    bool any = false;
    // Looks at all tiles rather than the one clicked, since unticking one may leave others ticked.
    for (const MatchTransitionOption* option : AboutMeOptions_) any = any || option->GetSelectState();
    CompleteButton->SetActive(any);
}

bool UIMatchTransition::IsCompleteShown() const { return CompleteButton && CompleteButton->activeSelf(); }
bool UIMatchTransition::IsMatchPanelShown() const { return MatchPanel && MatchPanel->activeSelf(); }

void UIMatchTransition::OnClickCompletePhase1() {
    const TableController* tables = TableController::Instance();
    for (const MatchTransitionOption* option : AboutMeOptions_) {
        if (!option->GetSelectState()) continue;
        const DatingProfileRefTableData* row = tables ? tables->_DatingProfileRefTable.Find(option->inkRefID()) : nullptr;
        // An answer without a row is left out of both lists, and the others still count.
        if (!row) {
            engine::Log::Error(fmt::format("No DatingProfileRef row {} for an about-me option", option->inkRefID()));
            continue;
        }
        inkRef_.push_back(row->InkVariable);
        profileID.push_back(option->inkRefID());
    }
    Phase1->SetActive(false);
    Phase2->SetActive(true);
    Background->SetActive(true);
    const std::vector<std::int32_t> candidates = tables ? tables->GetDatingAppCandidate() : std::vector<std::int32_t>{};
    if (candidates.size() < TransitionComponents_.size()) {
        engine::Log::Error(fmt::format("The dating app has {} profiles to show, the screen needs {}", candidates.size(),
                                       TransitionComponents_.size()));
    }
    for (std::size_t i = 0; i < TransitionComponents_.size(); ++i) {
        MatchTransitionComponent* card = TransitionComponents_[i];
        // Two candidates fill Card0 and Card1 and switch the later cards off, so no card shows
        // without a profile.
        card->gameObject().SetActive(i < candidates.size());
        if (i < candidates.size()) card->Init(candidates[i], [this](bool isLike, std::int32_t id) { OnSwapComponent(isLike, id); });
    }
}

void UIMatchTransition::OnSwapComponent(bool isLike, std::int32_t dateID) {
    const TableController* tables = TableController::Instance();
    const DatingAppTableData* row = tables ? tables->_DatingAppTable.Find(dateID) : nullptr;
    // Counted before the match test, so that OnClickConfirmMatch can tell from currentIndex_
    // whether the last card is done.
    ++currentIndex_;
    PlayWeekEffect(swipeSound_);
    // A found row implies loaded tables, which is why tables is used unchecked in this branch.
    if (isLike && row && row->IsMatch) {
        SwitchComponentDragable(false);
        if (auto avatar = ImageLoader::GetAvatarByID(row->AccountID)) matchPhoto->SetSprite(avatar->path);
        matchText->SetText(FormatText(kMatchTextID, tables->GetLocaliztionText(kMatchTextID), {tables->GetAccountText(row->AccountID)}));
        // The lambda takes self as a parameter instead of capturing it: a coroutine keeps its
        // parameters, but captures would go with the lambda object when this function returns,
        // before the wait is over.
        auto panel = [](UIMatchTransition* self) -> engine::Routine {
            co_await engine::Wait{kMatchPanelAfter};
            self->MatchPanel->SetActive(true);
            if (auto* pop = self->MatchPanel->GetComponent<engine::ui::Animator>()) pop->SetTrigger("Show");
            PlayWeekEffect(self->matchSound_);
        };
        StartRoutine(panel(this));
        if (PlayerController* player = PlayerController::Instance()) player->InvokeTrigger(TriggerType::DATINGAPP, dateID);
        if (const DatingAppRefTableData* ref = tables->_DatingAppInkRefTable.Find(dateID)) inkRef_.push_back(ref->InkVariable);
        else engine::Log::Error(fmt::format("No DatingAppRef row {} for a match", dateID));
        matchID.push_back(dateID);
        // Skips the last-card check below; otherwise the screen could close over the match panel.
        return;
    }
    if (currentIndex_ >= kCards) {
        auto end = [](UIMatchTransition* self) -> engine::Routine {
            co_await engine::Wait{kEndAfter};
            // Without a player or game data the story is told nothing, but the screen still
            // closes.
            if (PlayerController* player = PlayerController::Instance(); player && player->gameData)
                player->NextWeekFromDatingApp(self->inkRef_);
            self->Close();
        };
        StartRoutine(end(this));
    }
}

void UIMatchTransition::SwitchComponentDragable(bool isDrag) {
    for (MatchTransitionComponent* card : TransitionComponents_) card->SetDragable(isDrag);
}

void UIMatchTransition::OnClickLike() {
    // After the last card currentIndex_ equals the number of cards and would index past the end.
    if (currentIndex_ >= static_cast<int>(TransitionComponents_.size())) return;
    MatchTransitionComponent* card = TransitionComponents_[static_cast<std::size_t>(currentIndex_)];
    card->OpenLike();
    card->TriggerLike();
}

void UIMatchTransition::OnClickPass() {
    if (currentIndex_ >= static_cast<int>(TransitionComponents_.size())) return;
    MatchTransitionComponent* card = TransitionComponents_[static_cast<std::size_t>(currentIndex_)];
    card->OpenPass();
    card->TriggerPass();
}

void UIMatchTransition::OnClickConfirmMatch() {
    MatchPanel->SetActive(false);
    SwitchComponentDragable(true);
    // Cards remain, so swiping goes on; the code below runs once the last card was a match.
    if (currentIndex_ < kCards) return;
    if (PlayerController* player = PlayerController::Instance(); player && player->gameData) player->NextWeekFromDatingApp(inkRef_);
    const std::string profiles = Joined(profileID);
    engine::Analytics::Log("DatingProfile", {{"Select", profiles}});
    engine::Log::Info("Dating profile : " + profiles);
    // Matches are logged one event each, the profile answers above as one joined list.
    for (std::int32_t id : matchID) engine::Analytics::Log("DatingMatch", {{"Select", std::to_string(id)}});
    Close();
}

void UIMatchTransition::PlayUIAnimation(bool isShow) {
    // Shown, the screen stays off the stack.
    if (isShow) return;
    controller().ShowUI(UITAG::UITransition);
    auto hide = [](UIMatchTransition* self) -> engine::Routine {
        co_await engine::Wait{kHiddenAfter};
        // The qualified call runs the base animation directly; a plain one would come back to this
        // override and show UITransition again, over and over.
        self->UIControllerBasic::PlayUIAnimation(false);
    };
    StartRoutine(hide(this));
}

}  // namespace game
