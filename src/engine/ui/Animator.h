#pragma once
// The animator: named triggers and booleans that start timelines declared in the template.
// A timeline has tracks; each track animates one property of one object (a path below the
// animator's object, "" for the object itself) through keys with easing:
//   position (local position), anchoredPosition, sizeDelta, scale: two numbers
//   alpha: one number (the target's canvas group, or else its graphic's alpha)
//   color: four numbers (the graphic's colour)
//   active: 0 or 1 (steps, no blending)
//   float: one number, the material property `name` of the graphic ("_Level", "_Timer")
// Timelines run on layers (0 by default): starting one stops the one playing on its layer. A
// timeline that does not loop ends holding its last keys and reports onTimelineEnd.
#include "engine/core/Component.h"
#include "engine/ui/Signal.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::ui {

enum class Ease { Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InBack };
// The eased value of t in 0..1.
float ApplyEase(Ease ease, float t);
bool EaseFromName(const std::string& name, Ease& out);

enum class AnimProperty { Position, AnchoredPosition, SizeDelta, Scale, Alpha, Color, Active, Float };

struct AnimKey {
    float time = 0;
    std::array<float, 4> value{};
    Ease ease = Ease::Linear;  // of the segment that ends at this key
};

struct AnimTrack {
    std::string target;  // path below the animator's object
    AnimProperty property = AnimProperty::Position;
    std::string name;    // for Float
    std::vector<AnimKey> keys;  // by time
};

struct AnimTimeline {
    std::string name;
    std::vector<AnimTrack> tracks;
    float duration = 0;  // the last key's time unless longer
    bool loop = false;
    int layer = 0;
};

// What a template declares: the timelines and which trigger or boolean starts which.
struct AnimatorController {
    std::map<std::string, AnimTimeline> timelines;
    std::map<std::string, std::string> triggers;  // trigger -> timeline
    struct BoolTimelines {
        std::string onTrue, onFalse;
    };
    std::map<std::string, BoolTimelines> bools;
    std::string entry;  // timeline played when the animator starts, if any
};

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

    void SetController(std::shared_ptr<const AnimatorController> controller) { controller_ = std::move(controller); }
    const AnimatorController* controller() const { return controller_.get(); }

    float speed = 1;
    Signal<const std::string&> onTimelineEnd;

    // Starts the trigger's timeline; a trigger without one stays set until ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { pendingTriggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return pendingTriggers_.count(name) != 0; }
    // Sets a boolean; a change starts the timeline for the new value.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Starts a timeline by name from its beginning. False when there is none of that name.
    bool Play(const std::string& timeline);
    void Stop();
    bool IsPlaying(const std::string& timeline = {}) const;
    // Moves the playing timelines on by dt seconds and applies them (Update does this each frame).
    void Advance(float dt);
    // Applies a timeline at a time (for tools and tests).
    void Sample(const AnimTimeline& timeline, float time);

protected:
    void Start() override;
    void Update(float dt) override { Advance(dt * speed); }

private:
    struct Playing {
        const AnimTimeline* timeline;
        float time;
    };
    std::shared_ptr<const AnimatorController> controller_;
    std::map<int, Playing> playing_;
    std::set<std::string> pendingTriggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine::ui
