/*
 * Runs the weekly planning as a chain of routines: Show resets the groups, OpenThisWeek waits out
 * the review or a very short delay, SetupOptions fills the chips, and LayoutChips spreads them
 * over the rows. From then on the slots drive it through OnDropObject, which collects ids in
 * nextWeek_ until requiredDrops_ is reached and the complete button appears. OnClickComplete hands
 * the ids over and closes the screen. The chips are a pool kept between visits, so each Show first
 * takes them back from wherever the player left them.
 */
#include "game/screens/week/UINextDayTransition.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/week/NextDayTransitionOption.h"
#include "game/screens/week/NextDayTransitionSlot.h"
#include "game/screens/week/PlanningRules.h"
#include "game/tables/TableController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

const std::array<engine::ui::Color, 3> UINextDayTransition::colorCandidate = {
    engine::ui::Color{0.90588236f, 0.6313726f, 0.3372549f, 1},
    engine::ui::Color{1, 0.7411765f, 0.7411765f, 1},
    engine::ui::Color{0.37254903f, 0.58431375f, 0.58431375f, 1},
};

namespace {

// The pointer is borrowed from the player controller and is null while there is no controller or
// no game data, so callers fetch it anew and test it.
GameData* Progress() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->gameData.get() : nullptr;
}

std::string Text(std::int32_t id) {
    const TableController* tables = TableController::Instance();
    return tables ? tables->GetLocaliztionText(id) : std::string();
}

}  // namespace

void UINextDayTransition::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    ThisWeekOptionPrefab = props.String("ThisWeekOptionPrefab", ThisWeekOptionPrefab);
}

void UINextDayTransition::Bind(const ScreenParts& parts) {
    WeekTitle = &parts.Get<engine::ui::Label>("Title");
    LastWeekGroup = &parts.Object("LastWeekGroup");
    ThisWeekGroup = &parts.Object("ThisWeekGroup");
    TodoListGroup = &parts.Object("TodoListGroup");
    DragInfo = &parts.Object("DragInfo");
    TodoPreprocess = &parts.Object("TodoPreprocess");
    CompleteButton = &parts.Object("CompleteButton");
    parts.Get<engine::ui::Button>("CompleteButton").onClick.AddListener([this] { OnClickComplete(); });
    // The vectors are appended to in index order, so entry i belongs to Item i and Slot i; binding
    // twice would double them.
    for (std::size_t i = 0; i < kSlots; ++i) {
        LastWeekText.push_back(&parts.Get<engine::ui::Label>(fmt::format("LastWeekGroup/Items/Item{}/Text", i)));
        ThisWeekText_.push_back(&parts.Get<NextDayTransitionSlot>(fmt::format("ThisWeekGroup/Slots/Slot{}", i)));
    }
    engine::Object& rows = parts.Object("TodoListGroup/Rows");
    for (std::size_t i = 0; i < rows.childCount(); ++i) OptionGridList.push_back(rows.child(i));
    // LayoutChips measures the chips in the first row, so at least one row is a precondition of
    // the planning.
    if (OptionGridList.empty()) parts.Fail("TodoListGroup/Rows", "has no option rows");
}

void UINextDayTransition::Show() {
    GameData* data = Progress();
    if (!data) return;
    lastWeek = data->TodoList;
    LastWeekGroup->SetActive(false);
    ThisWeekGroup->SetActive(false);
    TodoListGroup->SetActive(false);
    // Pooled chips may still sit in slots or rows from the last visit; they go back to the waiting
    // object before the groups are opened again.
    for (NextDayTransitionOption* chip : ThisWeekOption_) {
        chip->gameObject().SetParent(*TodoPreprocess);
        chip->gameObject().rect().anchoredPosition = {0, 0};
    }
    UIControllerBasic::Show();
    if (lastWeek.empty()) StartRoutine(OpenThisWeek(kNoReviewDelay));
    else ReviewLastWeek();
    // This cannot hide a button that SetupOptions shows for a week without options, because
    // OpenThisWeek always waits before it gets there.
    CompleteButton->SetActive(false);
}

void UINextDayTransition::ReviewLastWeek() {
    const GameData* data = Progress();
    const TableController* tables = TableController::Instance();
    WeekTitle->SetText(Text(10035) + planning::DateRangeText(data->StroyDay));
    DragInfo->SetActive(false);
    if (lastWeek.size() < LastWeekText.size()) {
        engine::Log::Error(fmt::format("The to-do list of week {} holds {} items, the review shows {}", data->StroyDay,
                                       lastWeek.size(), LastWeekText.size()));
    }
    for (std::size_t i = 0; i < LastWeekText.size(); ++i) {
        const bool has = i < lastWeek.size();
        LastWeekText[i]->gameObject().parent()->SetActive(has);
        LastWeekText[i]->SetText(has && tables ? tables->GetTodoOptionContent(data->StroyDay, lastWeek[i]) : std::string());
    }
    LastWeekGroup->SetActive(true);
    StartRoutine(OpenThisWeek(kReviewSeconds));
}

engine::Routine UINextDayTransition::OpenThisWeek(float sec) {
    co_await engine::Wait{sec};
    LastWeekGroup->SetActive(false);
    ThisWeekGroup->SetActive(true);
    TodoListGroup->SetActive(true);
    // The groups become active one frame step before the chips are set up and measured in them.
    // The game data is fetched only after both waits, since a pointer taken earlier could be out
    // of date.
    co_await engine::EndOfFrame{};
    const GameData* data = Progress();
    if (!data) co_return;
    WeekTitle->SetText(Text(10036) + planning::DateRangeText(data->StroyDay + 1));
    DragInfo->SetActive(true);
    SetupOptions();
}

void UINextDayTransition::SetupOptions() {
    const GameData* data = Progress();
    const TableController* tables = TableController::Instance();
    if (!data || !tables) return;
    const std::int32_t week = data->StroyDay + 1;
    const std::vector<std::int32_t> options = tables->RandomTodoList(week);
    // A week that offers fewer options than there are slots (a fault of its TodoList row) is
    // completed with all of them, so the player is never stuck in the planning.
    requiredDrops_ = std::min(kSlots, options.size());
    if (options.size() < kSlots) {
        engine::Log::Error(fmt::format("Week {} offers {} to-do options; the planning needs at least {}", week, options.size(), kSlots));
    }
    for (NextDayTransitionSlot* slot : ThisWeekText_) slot->Init([this](std::int32_t id) { OnDropObject(id); });
    // Surplus chips leave from the back, so the remaining ones keep their index. With eight pooled
    // chips and seven options one is destroyed; with five, the loop below makes two more.
    while (ThisWeekOption_.size() > options.size()) {
        ThisWeekOption_.back()->gameObject().Destroy();
        ThisWeekOption_.pop_back();
    }
    const std::vector<int> colours = planning::ChipColourIndexes(options.size(), engine().random());
    for (std::size_t i = 0; i < options.size(); ++i) {
        // MakeChip appends to the pool, so a new chip lands at index i and chip i keeps matching
        // option i.
        NextDayTransitionOption* chip = i < ThisWeekOption_.size() ? ThisWeekOption_[i] : MakeChip();
        if (!chip) break;
        chip->UpdateUI(options[i], tables->GetTodoOptionContent(week, options[i]), colorCandidate[static_cast<std::size_t>(colours[i])]);
    }
    StartRoutine(LayoutChips());
    // Without options no drop will ever arrive to bring up the button, so it is shown at once.
    if (requiredDrops_ == 0) ShowComplete();
}

void UINextDayTransition::ShowComplete() {
    DragInfo->SetActive(false);
    CompleteButton->SetActive(true);
}

// Adds the new chip to the pool itself, so callers must not add it again. An object made from a
// template that lacks the component is destroyed rather than left behind, and null is returned.
NextDayTransitionOption* UINextDayTransition::MakeChip() {
    auto made = system_ ? system_->templates().Instantiate(ThisWeekOptionPrefab, *TodoPreprocess) : engine::ui::InstantiateResult{};
    auto* chip = made ? made.object->GetComponent<NextDayTransitionOption>() : nullptr;
    if (!chip) {
        engine::Log::Error("The chip template " + ThisWeekOptionPrefab + " gives no NextDayTransitionOption");
        if (made) made.object->Destroy();
        return nullptr;
    }
    ThisWeekOption_.push_back(chip);
    return chip;
}

engine::Routine UINextDayTransition::LayoutChips() {
    co_await engine::EndOfFrame{};
    std::vector<float> rowWidths;
    for (engine::Object* row : OptionGridList) rowWidths.push_back(engine::ui::RectSize(*row).x);
    // Each chip is measured in the first row, then the greedy rule picks its row.
    std::vector<float> widths;
    for (NextDayTransitionOption* chip : ThisWeekOption_) {
        chip->SetLaidOutByRow(true);
        chip->gameObject().SetParent(*OptionGridList.front());
    }
    // Forcing the layout makes the chip widths current now; without it they would be read before
    // the row had sized its new children.
    engine::ui::ForceLayout(*OptionGridList.front());
    for (NextDayTransitionOption* chip : ThisWeekOption_) widths.push_back(engine::ui::RectSize(chip->gameObject()).x);
    const std::vector<std::size_t> rows = planning::ChipRows(widths, rowWidths);
    for (std::size_t i = 0; i < ThisWeekOption_.size(); ++i) ThisWeekOption_[i]->gameObject().SetParent(*OptionGridList[rows[i]]);
    for (engine::Object* row : OptionGridList) engine::ui::ForceLayout(*row);
    // The start positions are taken after the final rows are laid out and the frame has ended, and
    // before the chips are released from row layout.
    co_await engine::EndOfFrame{};
    for (NextDayTransitionOption* chip : ThisWeekOption_) {
        chip->SetStartPos();
        chip->SetLaidOutByRow(false);
    }
}

// A chip moved from one slot to another reports its id again, so known ids are skipped: drops of
// 7, 3 and 7 leave 7, 3 and count as two.
void UINextDayTransition::OnDropObject(std::int32_t triggerID) {
    if (std::find(nextWeek_.begin(), nextWeek_.end(), triggerID) == nextWeek_.end()) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound(SoundEffect::MessageBubble);
        nextWeek_.push_back(triggerID);
    }
    if (nextWeek_.size() >= requiredDrops_) ShowComplete();
}

bool UINextDayTransition::IsCompleteShown() const { return CompleteButton && CompleteButton->activeSelf(); }

std::string UINextDayTransition::SlotSelection() const {
    std::string out;
    for (const NextDayTransitionSlot* slot : ThisWeekText_) {
        if (!slot->fillInContent()) continue;
        // The comma precedes every id but the first, so ids 7 and 3 in slots 0 and 2 give "7,3"
        // with no gap for slot 1.
        if (!out.empty()) out += ",";
        out += std::to_string(slot->fillInContent()->TriggerID());
    }
    return out;
}

void UINextDayTransition::OnClickComplete() {
    if (PlayerController* player = PlayerController::Instance(); player && player->gameData) player->AddNextWeekTodoList(nextWeek_);
    // The ids are cleared only after they are handed over, so the next visit counts from zero.
    // SlotSelection reads the slots and not this list, so it still works afterwards.
    nextWeek_.clear();
    engine::Analytics::Log("Todo", {{"Select", SlotSelection()}});
    Close();
}

// Hiding is delayed: the cover goes up first, and one second into its two the base class hides
// this screen and the newsfeed opens beneath.
void UINextDayTransition::PlayUIAnimation(bool isShow) {
    // Shown, the screen stays off the stack.
    if (isShow) return;
    controller().ShowUI(UITAG::UITransition);
    // The screen is passed as a parameter because the coroutine outlives this local lambda;
    // parameters are copied into its frame, while captures would die with the lambda.
    auto handOver = [](UINextDayTransition* self) -> engine::Routine {
        co_await engine::Wait{kNewsfeedAfter};
        self->UIControllerBasic::PlayUIAnimation(false);
        self->controller().ShowUI(UITAG::Newsfeed);
    };
    StartRoutine(handOver(this));
}

}  // namespace game
