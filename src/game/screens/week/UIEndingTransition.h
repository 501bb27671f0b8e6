#pragma once
// The ending (screen tag Ending): three illustrated scenes (the mirror, the packing, the trip),
// each told in lines the player taps through, at least two seconds apart, every new line pushing
// the earlier ones up. Which ending row tells each scene, which keepsakes lie in the pictures and
// which companion comes along are the story's variables. After the third scene the restart
// question (text 10007) offers a new game, which deletes the saved one.
//
// phase: 0 before the first scene, 1-3 while scene 1-3 is told, 4 after the last scene change.
#include "game/framework/UIControllerBasic.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Animator;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class InkManager;
class ScreenParts;
class TableController;

class UIEndingTransition : public UIControllerBasic {
public:
    static constexpr float kLineGap = 2.0f;       // seconds between two lines
    static constexpr int kScrollSteps = 30;
    static constexpr float kScrollStepTime = 0.03f;
    static constexpr float kFadeStep = 0.04f;
    static constexpr float kLineSpacing = 30.0f;  // canvas units above each line
    static constexpr int kSceneCount = 3;
    // The scene rows the story names when it names none (the story's own defaults).
    static constexpr std::array<std::int32_t, kSceneCount> kDefaultScenes{104, 203, 306};

    void Show() override;
    void EndUIAnimation(bool isShow) override { UIControllerBasic::EndUIAnimation(isShow); }
    // The ending cannot be left with the back key: it ends in the restart question.
    void OnPressBackButton() override {}
    void OnClick();
    void NextState();
    void PushText();
    void CleanText();
    engine::Routine TextUp(engine::ui::Label* label);
    void OnConfirmRestart();

    // Parts: the root's Animator (TransitionAnimation), TapArea (a press over the whole screen,
    // ClickEvent: a press that moves away is cancelled),
    // Texts (its labels, in order), NextLabel (with its Animator), TextArrow, BlackImage, and the
    // keepsakes (BagpackScene/Keepsakes/Headphone ... Capybara) and the companions
    // (PhotoScene/Companions/Tavo ... Mib, Family).
    void Bind(const ScreenParts& parts);

    // Read by tests.
    std::int32_t phaseValue() const { return phase; }
    std::int32_t shownLines() const { return textIndex; }
    const std::vector<std::vector<std::int32_t>>& sceneTexts() const { return Strings; }

protected:
    void OnUpdate(float dt) override;

private:
    struct Flagged {
        const char* variable;
        engine::Object* picture;
    };
    void ReadStory(const InkManager* ink, const TableController* tables);
    std::int32_t SceneLines() const;

    std::vector<engine::ui::Label*> Texts;
    engine::Object* NextLabel = nullptr;
    engine::Object* TextArrow = nullptr;
    engine::ui::Animator* NextLabelAnimator = nullptr;
    engine::ui::Animator* TransitionAnimation = nullptr;
    engine::ui::Image* BlackImage = nullptr;
    engine::Object* Family = nullptr;
    std::vector<Flagged> keepsakes_, companions_;
    float WaitingTime = 0;
    float BlackImageLevel = 0;
    std::int32_t textIndex = 0;
    std::int32_t phase = 0;
    std::vector<std::vector<std::int32_t>> Strings;
};

}  // namespace game
