// Reads an animator's timelines, triggers and booleans from its template properties.
#include "engine/ui/Animator.h"
#include "engine/ui/TemplateFactory.h"

namespace engine::ui {

namespace {

// How many numbers a key's value holds. ReadTrack wants an array of exactly this length, and also
// takes a plain number when it is 1.
int ValueCount(AnimProperty p) {
    switch (p) {
        case AnimProperty::Position:
        case AnimProperty::AnchoredPosition:
        case AnimProperty::SizeDelta:
        case AnimProperty::Scale: return 2;
        case AnimProperty::Color: return 4;
        default: return 1;
    }
}

// Reads one track and its keys. The checks count on Fail and FailAt not returning: the code after
// them uses the value just tested, such as the keys pointer, without another test.
AnimTrack ReadTrack(const JsonValue& v, const std::string& path, const std::string& file) {
    if (!v.isObject()) PropertyReader::FailAt(file, path, v.line(), "expected a track object");
    PropertyReader p(v, path, file);
    AnimTrack t;
    t.target = p.String("target", "");
    // The chosen index is cast straight to the enum, so these names must stay in the order of
    // AnimProperty. The -1 for a missing property matches no enumerator; the check that follows
    // rejects it before it is used.
    t.property = static_cast<AnimProperty>(
        p.Choice("property", {"position", "anchoredPosition", "sizeDelta", "scale", "alpha", "color", "active", "float"}, -1));
    if (!p.Has("property")) p.Fail("", "a track needs its \"property\"");
    if (t.property == AnimProperty::Float) {
        t.name = p.String("name", "");
        if (t.name.empty()) p.Fail("name", "a float track needs the \"name\" of the material property");
    }
    const JsonValue* keys = p.Raw("keys");
    // An empty list is refused too, which is what lets ReadAnimatorController call keys.back() on
    // a finished track.
    if (!keys || !keys->isArray() || keys->array().empty()) p.Fail("keys", "a track needs \"keys\": [{\"t\": 0, \"value\": ...}, ...]");
    const int n = ValueCount(t.property);
    float last = -1;
    for (std::size_t i = 0; i < keys->array().size(); ++i) {
        const std::string kpath = p.MemberPath("keys") + "[" + std::to_string(i) + "]";
        const JsonValue& kv = keys->array()[i];
        if (!kv.isObject()) PropertyReader::FailAt(file, kpath, kv.line(), "expected a key object");
        PropertyReader kp(kv, kpath, file);
        AnimKey k;
        k.time = kp.Number("t", 0);
        // Equal times are allowed, only going back is refused. ValueAt depends on this order,
        // since it stops at the first key that is not before t.
        if (k.time < last) kp.Fail("t", "keys must be in time order");
        last = k.time;
        const JsonValue* value = kp.Raw("value");
        if (!value) kp.Fail("", "a key needs its \"value\"");
        // The accepted form depends on the property: a colour may be a hex string or four numbers,
        // and active may be a boolean or a number. The special forms are tried first, then the
        // plain number, then the array.
        if (t.property == AnimProperty::Color && value->isString()) {
            auto c = Color::FromHex(value->string());
            if (!c) kp.Fail("value", "expected a colour like \"#rrggbb\"");
            k.value = {c->r, c->g, c->b, c->a};
        } else if (t.property == AnimProperty::Active && value->isBool()) {
            k.value[0] = value->boolean() ? 1.0f : 0.0f;
        } else if (n == 1 && value->isNumber()) {
            k.value[0] = static_cast<float>(value->number());
        } else if (value->isArray() && static_cast<int>(value->array().size()) == n) {
            for (int j = 0; j < n; ++j) {
                if (!value->array()[static_cast<std::size_t>(j)].isNumber()) kp.Fail("value", "expected numbers");
                k.value[static_cast<std::size_t>(j)] = static_cast<float>(value->array()[static_cast<std::size_t>(j)].number());
            }
        } else {
            kp.Fail("value", "expected " + std::string(n == 1 ? "a number" : n == 2 ? "[x, y]" : "a colour") + " for this property");
        }
        const std::string ease = kp.String("ease", "Linear");
        // The easing shapes the segment that ends at this key, so on a track's first key it is
        // checked but has no effect.
        if (!EaseFromName(ease, k.ease)) kp.Fail("ease", "unknown easing \"" + ease + "\"");
        kp.Finish();
        t.keys.push_back(k);
    }
    p.Finish();
    return t;
}

}  // namespace

// Builds the controller from the template. The timelines must be read first, because the triggers,
// booleans and entry after them are checked against c->timelines; a misspelt name therefore fails
// at load with its path instead of giving a warning in Play.
std::shared_ptr<AnimatorController> ReadAnimatorController(PropertyReader& p) {
    auto c = std::make_shared<AnimatorController>();
    const std::string& file = p.file();
    if (const JsonValue* tl = p.Raw("timelines")) {
        if (!tl->isObject()) p.Fail("timelines", "expected an object of timelines by name");
        for (const auto& [name, v] : tl->object()) {
            const std::string path = p.MemberPath("timelines") + "." + name;
            if (!v.isObject()) PropertyReader::FailAt(file, path, v.line(), "expected a timeline object");
            PropertyReader tp(v, path, file);
            AnimTimeline t;
            // Stored beside the map key because IsPlaying and onTimelineEnd work from the timeline
            // alone.
            t.name = name;
            t.loop = tp.Bool("loop", false);
            t.layer = tp.Int("layer", 0);
            if (const JsonValue* tracks = tp.Raw("tracks")) {
                if (!tracks->isArray()) tp.Fail("tracks", "expected an array of tracks");
                for (std::size_t i = 0; i < tracks->array().size(); ++i)
                    t.tracks.push_back(ReadTrack(tracks->array()[i], tp.MemberPath("tracks") + "[" + std::to_string(i) + "]", file));
            }
            // Keys are in time order, so back() is a track's latest: tracks ending at 0.5 and 1.2
            // give 1.2.
            for (const auto& tr : t.tracks) t.duration = std::max(t.duration, tr.keys.back().time);
            // A declared duration replaces the computed one even when it is shorter; playback then
            // ends before the later keys are reached.
            t.duration = tp.Number("duration", t.duration);
            tp.Finish();
            c->timelines[name] = std::move(t);
        }
    }
    auto timelineName = [&](const std::string& where, const JsonValue& v) {
        if (!v.isString()) PropertyReader::FailAt(file, where, v.line(), "expected a timeline name");
        if (!c->timelines.count(v.string())) PropertyReader::FailAt(file, where, v.line(), "no timeline \"" + v.string() + "\"");
        return v.string();
    };
    if (const JsonValue* tr = p.Raw("triggers")) {
        if (!tr->isObject()) p.Fail("triggers", "expected an object: trigger name -> timeline name");
        for (const auto& [name, v] : tr->object()) c->triggers[name] = timelineName(p.MemberPath("triggers") + "." + name, v);
    }
    if (const JsonValue* bo = p.Raw("bools")) {
        if (!bo->isObject()) p.Fail("bools", "expected an object: boolean name -> {\"true\": timeline, \"false\": timeline}");
        for (const auto& [name, v] : bo->object()) {
            const std::string where = p.MemberPath("bools") + "." + name;
            if (!v.isObject()) PropertyReader::FailAt(file, where, v.line(), "expected {\"true\": timeline, \"false\": timeline}");
            PropertyReader bp(v, where, file);
            AnimatorController::BoolTimelines b;
            // Either side may be left out. Its name then stays empty, and SetBool starts nothing
            // for that value.
            if (const JsonValue* t = bp.Raw("true")) b.onTrue = timelineName(where + ".true", *t);
            if (const JsonValue* f = bp.Raw("false")) b.onFalse = timelineName(where + ".false", *f);
            bp.Finish();
            c->bools[name] = b;
        }
    }
    // Without an entry the name stays empty and Start plays nothing.
    if (const JsonValue* e = p.Raw("entry")) c->entry = timelineName(p.MemberPath("entry"), *e);
    return c;
}

}  // namespace engine::ui
