#pragma once
// One bar of a post's poll: the option text, and after a vote the result bar and the percentage.
// Until the player has voted the option can be picked; the vote animation then fills the bar over
// 1.5 s. Parts: Bar (image, anchored left), Content and Percentage (labels); a button on the
// option's own object picks it.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Label;
class PropertyReader;
class TemplateBuild;
}  // namespace engine::ui

namespace game {

class ScreenParts;

class NewsfeedPostVoteOption : public engine::Component {
public:
    static constexpr float kAnimationSeconds = 1.5f;
    static constexpr float kAnimationStep = 0.01f;  // seconds of real time between steps

    // The option takes a vote (the poll has none yet), and the bar's colour when it is the one
    // voted for, or not.
    bool isClickable() const { return clickable; }
    const engine::ui::Color& barColor(bool voted) const { return voted ? Selected : NotSelected; }

    void Init(std::int32_t voteID, const std::string& content, bool showResult, float result, bool voted,
              std::function<void(std::int32_t)> clickVoteCallback);
    void Close();
    void OnClickSelectVote();
    // Fills the bar from empty to the result over 1.5 s; a routine the post card runs.
    engine::Routine PlayVoteAnimation(std::int32_t voteID, float result);

    // The result as the percentage label shows it, in whole per cents: "35%".
    static std::string PercentText(float result);

    // Template: "Selected", "NotSelected" (colours).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

private:
    engine::ui::Color Selected{1, 1, 1, 1};
    engine::ui::Color NotSelected{1, 1, 1, 150.0f / 255.0f};
    engine::ui::Image* Bar = nullptr;
    engine::ui::Label* Content = nullptr;
    engine::ui::Label* Percentage = nullptr;
    std::function<void(std::int32_t)> clickCallback;
    std::int32_t cacheID = 0;
    bool clickable = false;

    float Width() const;
    void SetBarWidth(float width);
};

}  // namespace game
