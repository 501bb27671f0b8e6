#pragma once
// The weekly planning (screen tag NextDayTransition). It first recalls the to-dos of the week that
// ends (2.3 s; skipped when there were none, after a dating-app week or at the first week), then
// lays out the coming week's options as coloured chips that the player drags into six slots. The
// sixth different chip brings the complete button; completing hands the chips to the player
// controller in the order they were dropped, which starts the next week, and the screen hands
// over to the newsfeed behind the full-screen cover. It is never on the screen stack, so the back
// key never reaches it.
//
// Parts: Title (label), LastWeekGroup with LastWeekGroup/Items/Item0..5/Text, ThisWeekGroup with
// ThisWeekGroup/Slots/Slot0..5 (NextDayTransitionSlot), TodoListGroup with TodoListGroup/Rows/
// Row0..n, DragInfo, TodoPreprocess (where chips wait to be laid out), CompleteButton (button).
// Template: "ThisWeekOptionPrefab" (the chip template).
#include "engine/ui/Geometry.h"
#include "game/framework/UIControllerBasic.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Label;
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class NextDayTransitionOption;
class NextDayTransitionSlot;
class ScreenParts;

class UINextDayTransition : public UIControllerBasic {
public:
    static constexpr float kReviewSeconds = 2.3f;
    static constexpr float kNoReviewDelay = 0.01f;
    static constexpr float kNewsfeedAfter = 1.0f;
    static constexpr std::size_t kSlots = 6;
    // The chip colours, in their index order.
    static const std::array<engine::ui::Color, 3> colorCandidate;

    using UIControllerBasic::Show;
    void Show() override;
    void PlayUIAnimation(bool isShow) override;
    void OnDropObject(std::int32_t triggerID);
    void OnClickComplete();

    // For tests and play scripts: the ids dropped so far, in drop order; the chip pool; the slots.
    const std::vector<std::int32_t>& nextWeek() const { return nextWeek_; }
    const std::vector<NextDayTransitionOption*>& ThisWeekOption() const { return ThisWeekOption_; }
    const std::vector<NextDayTransitionSlot*>& ThisWeekText() const { return ThisWeekText_; }
    bool IsCompleteShown() const;
    // The to-do ids of the slots, in slot order, joined with ","; empty slots are left out.
    std::string SlotSelection() const;

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    void ReviewLastWeek();
    engine::Routine OpenThisWeek(float sec);
    void SetupOptions();
    NextDayTransitionOption* MakeChip();
    engine::Routine LayoutChips();
    void ShowComplete();

    engine::ui::UiSystem* system_ = nullptr;
    std::string ThisWeekOptionPrefab = "NextDayTransitionOption";
    std::vector<engine::ui::Label*> LastWeekText;
    std::vector<NextDayTransitionSlot*> ThisWeekText_;
    std::vector<engine::Object*> OptionGridList;
    engine::Object* LastWeekGroup = nullptr;
    engine::Object* ThisWeekGroup = nullptr;
    engine::Object* CompleteButton = nullptr;
    engine::Object* TodoListGroup = nullptr;
    engine::ui::Label* WeekTitle = nullptr;
    engine::Object* DragInfo = nullptr;
    engine::Object* TodoPreprocess = nullptr;
    std::vector<std::int32_t> lastWeek;
    std::vector<std::int32_t> nextWeek_;
    std::vector<NextDayTransitionOption*> ThisWeekOption_;
    std::size_t requiredDrops_ = kSlots;  // different chips to place before completing
};

}  // namespace game
