#pragma once
// Pointer and key input of the UI. SDL events (or a play script) queue pointer downs, moves, ups
// and wheel steps; once per frame, in the input step, they are dispatched in order to the
// top-most raycast target of the canvases:
//   down    pointer down (up the hierarchy), the press target, the potential drag
//   move    enter/exit as the object under the pointer changes; begin drag once the pointer has
//           moved dragThreshold canvas units from the press, then drag
//   up      pointer up to the press target, click when it is still the click target under the
//           pointer, drop under the pointer and end drag when dragging
//   wheel   scroll, up the hierarchy from the object under the pointer
// A mouse acts as touch 0; fingers take the lowest free pointer id. The escape key (and the
// system back button) is the back key.
#include "engine/ui/PointerEvents.h"

#include "engine/ui/SdlTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels, y down
};

class EventSystem {
public:
    float dragThreshold = 20;  // canvas units

    // --- queueing input (pixels, y down)
    void PointerDown(int id, Vec2 pixel) { queue_.push_back({Kind::Down, id, pixel, {}}); }
    void PointerMove(int id, Vec2 pixel) { queue_.push_back({Kind::Move, id, pixel, {}}); }
    void PointerUp(int id, Vec2 pixel) { queue_.push_back({Kind::Up, id, pixel, {}}); }
    void Wheel(Vec2 pixel, Vec2 steps) { queue_.push_back({Kind::Wheel, 0, pixel, steps}); }
    void BackKey() { queue_.push_back({Kind::Back, 0, {}, {}}); }
    // Typed text (UTF-8; '\b' erases one character), seen by the next frame.
    void TypeText(std::string_view text) { typing_ += text; }
    // Turns an SDL event into queued input. `pixelsPerPoint` maps window points to drawing pixels
    // (2 on a high-DPI screen). True when the event was input for the UI.
    bool HandleSdlEvent(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 screenPixels);

    // --- the frame's dispatch
    void Process(const std::vector<Canvas*>& canvases);

    // --- what the frame saw
    bool backKeyDown() const { return backKeyDown_; }
    const std::string& typedText() const { return typed_; }
    std::vector<Touch> touches() const;
    int touchCount() const;
    bool IsPointerOverUI(int pointerId) const;
    const PointerEventData* pointer(int id) const;
    Vec2 mousePosition() const { return mouse_; }

    // The top-most raycast target at a pixel over the canvases (the last drawn wins).
    static Object* Raycast(const std::vector<Canvas*>& canvases, Vec2 pixel);

private:
    enum class Kind { Down, Move, Up, Wheel, Back };
    struct Input {
        Kind kind;
        int id;
        Vec2 pixel;
        Vec2 steps;
    };
    struct PointerState {
        PointerEventData data;
        std::vector<Object*> hovered;  // the object under the pointer and its ancestors
    };
    void Down(PointerState& p, Vec2 pixel);
    void Move(PointerState& p, Vec2 pixel);
    void Up(PointerState& p, Vec2 pixel);
    void UpdateHover(PointerState& p, Object* hit);
    void Locate(PointerEventData& d, Vec2 pixel);
    void ForgetGone();

    std::vector<Input> queue_;
    std::map<int, PointerState> pointers_;
    std::vector<Canvas*> canvases_;
    std::unordered_set<const Object*> live_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> pointer id
    Vec2 mouse_;
    bool backKeyDown_ = false;
    std::string typing_, typed_;
};

}  // namespace engine::ui
