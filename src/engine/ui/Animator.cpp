/*
 * Plays keyed timelines on a tree of UI objects. Play puts a timeline on its layer and applies its
 * start at once; Advance then moves the layers on, writes the blended values into the targets
 * through Sample, and reports the ended timelines last. Triggers, booleans and the controller's
 * entry are ways into Play. A playing entry points into the controller's timelines, so it is valid
 * only while that controller is alive.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMath.h"

#include <cmath>

namespace engine::ui {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return t < 1 ? 0.0f : 1.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        // Overshoots and comes back: t 0.5 gives 1 - 0.338 + 0.425 = 1.088, so blended values can
        // pass the end key before settling on it.
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        // The mirror case pulls back first: t 0.5 gives 0.338 - 0.425 = -0.088, a value on the far
        // side of the start key.
        case Ease::InBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
    }
    return t;
}

bool EaseFromName(const std::string& n, Ease& out) {
    static const std::map<std::string, Ease> kNames = {
        {"Linear", Ease::Linear},       {"Step", Ease::Step},         {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic}, {"OutBack", Ease::OutBack},
        {"InBack", Ease::InBack}};
    auto it = kNames.find(n);
    if (it == kNames.end()) return false;
    out = it->second;
    return true;
}

void Animator::Start() {
    if (controller_ && !controller_->entry.empty()) Play(controller_->entry);
}

void Animator::SetTrigger(const std::string& name) {
    if (controller_) {
        if (auto it = controller_->triggers.find(name); it != controller_->triggers.end()) {
            // A trigger with a timeline is used up at once, which also clears one left pending
            // from a time when no timeline was declared for it.
            pendingTriggers_.erase(name);
            Play(it->second);
            return;
        }
    }
    pendingTriggers_.insert(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    // A boolean that was never set counts as changed, so a first SetBool to false starts onFalse
    // although GetBool returned false before.
    const bool changed = it == bools_.end() || it->second != value;
    bools_[name] = value;
    if (!changed || !controller_) return;
    if (auto b = controller_->bools.find(name); b != controller_->bools.end()) {
        const std::string& timeline = value ? b->second.onTrue : b->second.onFalse;
        if (!timeline.empty()) Play(timeline);
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::Play(const std::string& name) {
    if (!controller_) return false;
    auto it = controller_->timelines.find(name);
    if (it == controller_->timelines.end()) {
        Log::Warning(ToString() + ": no timeline \"" + name + "\"");
        return false;
    }
    // One entry per layer: the assignment replaces what was playing there, and the replaced
    // timeline does not report onTimelineEnd.
    playing_[it->second.layer] = {&it->second, 0.0f};
    Sample(it->second, 0);
    return true;
}

void Animator::Stop() { playing_.clear(); }

bool Animator::IsPlaying(const std::string& name) const {
    for (const auto& [_, p] : playing_) {
        if (name.empty() || p.timeline->name == name) return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    // Ended names are collected and reported after the loop, because a listener may call Play or
    // Stop, and changing playing_ during the walk could invalidate the iterator.
    std::vector<std::string> ended;
    for (auto it = playing_.begin(); it != playing_.end();) {
        Playing& p = it->second;
        p.time += dt;
        const float duration = p.timeline->duration;
        if (p.timeline->loop && duration > 0) {
            // Keeps the remainder so the loop runs evenly: with a duration of 2, time 1.9 moved on
            // by 0.3 continues at 0.2.
            p.time = std::fmod(p.time, duration);
        }
        const bool done = !p.timeline->loop && p.time >= duration;
        // Sampling comes before the erase and is capped at the duration, so even a long frame
        // leaves the timeline's end values on the targets.
        Sample(*p.timeline, std::min(p.time, duration));
        if (done) {
            ended.push_back(p.timeline->name);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& name : ended) onTimelineEnd.Invoke(name);
}

namespace {

std::array<float, 4> ValueAt(const AnimTrack& track, float t, bool stepped) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t ends the segment. When two keys share a time, the earlier
        // one's value applies at that time and the later one's just after it, which makes a jump.
        if (t <= keys[i].time) {
            const AnimKey& a = keys[i - 1];
            const AnimKey& b = keys[i];
            if (stepped) return t >= b.time ? b.value : a.value;
            const float span = b.time - a.time;
            // With value 10 at time 1 and 20 at time 3, InQuad at 1.5 gives k = 0.25 * 0.25 =
            // 0.0625 and a result of 10.625.
            const float k = span > 0 ? ApplyEase(b.ease, (t - a.time) / span) : 1.0f;
            std::array<float, 4> out{};
            for (int j = 0; j < 4; ++j) out[j] = a.value[j] + (b.value[j] - a.value[j]) * k;
            return out;
        }
    }
    return keys.back().value;
}

}  // namespace

void Animator::Sample(const AnimTimeline& timeline, float time) {
    for (const auto& track : timeline.tracks) {
        // The path is looked up on every sample, so nothing here holds a pointer to a target
        // between frames; a track whose object is not found is skipped.
        Object* target = track.target.empty() ? &gameObject() : gameObject().Find(track.target);
        if (!target) continue;
        const auto v = ValueAt(track, time, track.property == AnimProperty::Active);
        RectTransform& rt = target->rect();
        switch (track.property) {
            case AnimProperty::Position: SetLocalPosition(*target, {v[0], v[1]}); break;
            case AnimProperty::AnchoredPosition: rt.anchoredPosition = {v[0], v[1]}; break;
            case AnimProperty::SizeDelta: rt.sizeDelta = {v[0], v[1]}; break;
            case AnimProperty::Scale: rt.localScale = {v[0], v[1]}; break;
            case AnimProperty::Alpha:
                if (auto* g = target->GetComponent<CanvasGroup>()) {
                    g->alpha = v[0];
                } else if (auto* gr = target->GetComponent<Graphic>()) {
                    gr->color.a = v[0];
                }
                break;
            case AnimProperty::Color:
                if (auto* gr = target->GetComponent<Graphic>()) gr->color = {v[0], v[1], v[2], v[3]};
                break;
            case AnimProperty::Active: target->SetActive(v[0] >= 0.5f); break;
            case AnimProperty::Float:
                if (auto* gr = target->GetComponent<Graphic>()) gr->SetFloat(track.name, v[0]);
                break;
        }
    }
}

}  // namespace engine::ui
