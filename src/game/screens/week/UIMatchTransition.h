#pragma once
// The dating app (screen tag MatchTransition), opened instead of the weekly planning in a
// dating-app week. First the player ticks about-me options; then five profile cards come one after
// another, swiped right (like) or left (pass) by dragging or with the two buttons. Liking a
// profile marked as a match shows the match panel after a second; the cards wait until it is
// confirmed. The chosen story variables (the about-me ones in option order, then the matches in
// swipe order) go to the player controller, and the screen closes behind the full-screen cover.
// It is never on the screen stack.
//
// Parts: Phase1 with Phase1/Options/Option0..n (MatchTransitionOption) and Phase1/Complete
// (button); Phase2 with Phase2/Background, Phase2/Cards/Card0..4 (MatchTransitionComponent, in
// swipe order), Phase2/Buttons/Like and Phase2/Buttons/Pass (buttons); MatchPanel with
// MatchPanel/Card/Photo (image), MatchPanel/Card/Text (label), MatchPanel/Card/Confirm (button);
// sound sources Phase2/Swipe (a card decided) and MatchPanel (the chime).
#include "game/framework/UIControllerBasic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class MatchTransitionComponent;
class MatchTransitionOption;
class ScreenParts;

class UIMatchTransition : public UIControllerBasic {
public:
    static constexpr int kCards = 5;
    static constexpr float kMatchPanelAfter = 1.0f;
    static constexpr float kEndAfter = 0.55f;
    static constexpr float kHiddenAfter = 1.0f;
    static constexpr std::int32_t optionTextStartID = 10038;
    static constexpr std::int32_t kMatchTextID = 10043;

    using UIControllerBasic::Show;
    void Show() override;
    void PlayUIAnimation(bool isShow) override;
    void SetPhase1();
    void OnSelectOption();
    void OnClickCompletePhase1();
    void OnSwapComponent(bool isLike, std::int32_t dateID);
    void SwitchComponentDragable(bool isDrag);
    void OnClickLike();
    void OnClickPass();
    void OnClickConfirmMatch();

    // For tests: the story variables collected, the cards swiped, the parts.
    const std::vector<std::string>& inkRef() const { return inkRef_; }
    int currentIndex() const { return currentIndex_; }
    const std::vector<MatchTransitionOption*>& AboutMeOptions() const { return AboutMeOptions_; }
    const std::vector<MatchTransitionComponent*>& TransitionComponents() const { return TransitionComponents_; }
    bool IsCompleteShown() const;
    bool IsMatchPanelShown() const;

    void Bind(const ScreenParts& parts);

private:
    engine::Object* Phase1 = nullptr;
    engine::Object* Phase2 = nullptr;
    engine::Object* MatchPanel = nullptr;
    engine::Object* Background = nullptr;
    engine::Object* CompleteButton = nullptr;
    engine::ui::Image* matchPhoto = nullptr;
    engine::ui::Label* matchText = nullptr;
    engine::audio::AudioSource* swipeSound_ = nullptr;
    engine::audio::AudioSource* matchSound_ = nullptr;
    std::vector<MatchTransitionOption*> AboutMeOptions_;
    std::vector<MatchTransitionComponent*> TransitionComponents_;
    int currentIndex_ = 0;
    std::vector<std::string> inkRef_;
    std::vector<std::int32_t> profileID;  // kept across visits until the screens are made again
    std::vector<std::int32_t> matchID;    // the same
};

}  // namespace game
