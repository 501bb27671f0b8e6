/*
 * Shows one poll option and, once there is a result, its share as a bar and a percentage. Bind
 * must run first, since the other methods use the parts it finds. Init then sets the option up,
 * either open for a vote or with the result already visible, and PlayVoteAnimation moves it from
 * the first state to the second. A tap reaches the owner's callback only while clickable is set.
 */
#include "game/screens/social/NewsfeedPostVoteOption.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/ComfortSettings.h"
#include "game/widgets/ScreenParts.h"

#include <fmt/format.h>

namespace game {

void NewsfeedPostVoteOption::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    Selected = props.ColorValue("Selected", Selected);
    NotSelected = props.ColorValue("NotSelected", NotSelected);
}

void NewsfeedPostVoteOption::Bind(const ScreenParts& parts) {
    Bar = &parts.Get<engine::ui::Image>("Bar");
    Content = &parts.Get<engine::ui::Label>("Content");
    Percentage = &parts.Get<engine::ui::Label>("Percentage");
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClickSelectVote(); });
}

// Whole per cents, as the count-up shows them: a result such as 0.27 is 27.000002 as a float.
std::string NewsfeedPostVoteOption::PercentText(float result) { return fmt::format("{:.0f}%", result * 100.0f); }

float NewsfeedPostVoteOption::Width() const { return engine::ui::RectSize(gameObject()).x; }

void NewsfeedPostVoteOption::SetBarWidth(float width) { engine::ui::SetSizeWithCurrentAnchors(Bar->gameObject(), 0, width); }

void NewsfeedPostVoteOption::Init(std::int32_t voteID, const std::string& content, bool showResult, float result, bool voted,
                                  std::function<void(std::int32_t)> clickVoteCallback) {
    Content->SetText(content);
    Percentage->SetText(PercentText(result));
    // The result is a share of one: 0.35 on an option 200 wide gives a bar of 70 and the label
    // "35%".
    SetBarWidth(Width() * result);
    clickCallback = std::move(clickVoteCallback);
    cacheID = voteID;
    Percentage->gameObject().SetActive(showResult);
    Bar->gameObject().SetActive(showResult);
    Bar->color = voted ? Selected : NotSelected;
    // A visible result means the vote is over, so the option takes taps only while the result is
    // hidden.
    clickable = !showResult;
    gameObject().SetActive(true);
}

void NewsfeedPostVoteOption::Close() { gameObject().SetActive(false); }

void NewsfeedPostVoteOption::OnClickSelectVote() {
    if (clickable && clickCallback) clickCallback(cacheID);
}

engine::Routine NewsfeedPostVoteOption::PlayVoteAnimation(std::int32_t voteID, float result) {
    // Cleared before the first wait, so a tap during the fill sends no second vote.
    clickable = false;
    Percentage->gameObject().SetActive(true);
    Bar->gameObject().SetActive(true);
    // Here voteID is the option that was picked, while in Init it is this option's own id. The two
    // agree only on the option voted for.
    Bar->color = cacheID == voteID ? Selected : NotSelected;
    const float width = Width();
    if (ComfortSettings::GetReducedMotion()) {
        // Reduced motion: the result at once, without the count-up.
        Percentage->SetText(PercentText(result));
        SetBarWidth(width * result);
        co_return;
    }
    // Rates per second: a width of 200 and a result of 0.27 give 36 units and 18 per cent a
    // second.
    const float widthRate = width * result / kAnimationSeconds;
    float barWidth = 0;
    SetBarWidth(0);
    const float percentRate = result * 100.0f / kAnimationSeconds;
    // the count-up reads as a share too: whole per cents with their sign
    Percentage->SetText("0%");
    float percent = 0;
    float elapsed = 0;
    while (true) {
        co_await engine::WaitRealtime{kAnimationStep};
        const float step = engine().time().deltaTime + kAnimationStep;
        barWidth += step * widthRate;
        SetBarWidth(barWidth);
        percent += step * percentRate;
        Percentage->SetText(fmt::format("{:.0f}%", percent));
        elapsed += step;
        if (elapsed >= kAnimationSeconds) break;
    }
    // The last step can carry the sums past the target, so the exact result is written at the end.
    Percentage->SetText(PercentText(result));
    SetBarWidth(width * result);
}

}  // namespace game
