/*
 * Turns SDL input into pointer events on the objects under the pointer. HandleSdlEvent translates
 * raw events, and Process later works through the queued input in order, driving Down, Move and Up
 * on a state kept per pointer id. Those three locate the pointer by a raycast over the canvases,
 * refresh the hover chain and then call the handlers. Because the states hold plain object
 * pointers between frames, Process drops the ones that are gone before it handles any input.
 */
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Walks in drawing order and overwrites the hit each time, so the graphic drawn last, the topmost,
// wins. An inactive or destroyed object, or a group that doesn't block raycasts, takes its whole
// subtree out.
void RaycastTree(Object& o, const RectInfo& info, Vec2 point, Object*& hit) {
    if (!o.activeSelf() || o.destroyed()) return;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return;
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(o.component(i));
        if (g && g->isActiveAndEnabled() && g->raycastTarget && g->Raycast(point, info)) hit = &o;
    }
    // Tested after the object's own graphics: the mask cuts off its children, not itself.
    if (o.GetComponent<RectMask>() && !info.world.Contains(point)) return;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        RaycastTree(*c, ChildRect(c->rect(), info), point, hit);
    }
}

// Marks which of `wanted` lie in the tree under `o`; the walk stops once all are found. A held
// object may have been freed since the last frame, so it is found by its address, never read.
void FindHeld(const Object& o, const std::vector<const Object*>& wanted, std::unordered_set<const Object*>& found) {
    if (found.size() == wanted.size()) return;
    if (std::find(wanted.begin(), wanted.end(), &o) != wanted.end()) found.insert(&o);
    for (std::size_t i = 0; i < o.childCount() && found.size() < wanted.size(); ++i) FindHeld(*o.child(i), wanted, found);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Goes through the canvases from last to first and stops at the first hit, so a later canvas hides
// the earlier ones. The pixel is mapped anew for each canvas.
Object* EventSystem::Raycast(const std::vector<Canvas*>& canvases, Vec2 pixel) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        Object& root = canvas->gameObject();
        if (!root.activeInHierarchy() || !canvas->InArea(pixel)) continue;
        const Vec2 p = canvas->ScreenToCanvas(pixel);
        RectInfo info;
        info.local = {0, 0, canvas->size().x, canvas->size().y};
        info.world = info.local;
        Object* hit = nullptr;
        RaycastTree(root, info, p, hit);
        if (hit) return hit;
    }
    return nullptr;
}

// Mouse positions are multiplied by `k`; finger positions come from SDL as fractions of the
// window, so 0.5 on a screen 1080 wide gives 540. Returns whether the event was taken.
bool EventSystem::HandleSdlEvent(const SDL_Event& e, Vec2 k, Vec2 screen) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as mouse events; these are skipped, as the finger events
            // already cover it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(0, {e.button.x * k.x, e.button.y * k.y});
            } else {
                PointerUp(0, {e.button.x * k.x, e.button.y * k.y});
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            PointerMove(0, {e.motion.x * k.x, e.motion.y * k.y});
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Wheel(mouse_, {e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            return true;
        }
        case SDL_FINGERDOWN: {
            // Takes the lowest id not in use: with fingers 0 and 1 down, lifting 0 gives the next
            // finger 0 again. The first finger thus shares id 0 with the mouse.
            int id = 0;
            while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
            fingers_[e.tfinger.fingerId] = id;
            PointerDown(id, {e.tfinger.x * screen.x, e.tfinger.y * screen.y});
            return true;
        }
        case SDL_FINGERMOTION:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
                PointerMove(it->second, {e.tfinger.x * screen.x, e.tfinger.y * screen.y});
            return true;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                PointerUp(it->second, {e.tfinger.x * screen.x, e.tfinger.y * screen.y});
                fingers_.erase(it);
            }
            return true;
        case SDL_KEYDOWN:
            // Key repeats are ignored here, so holding the key counts once; a held backspace does
            // repeat below.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                BackKey();
                return true;
            }
            if (e.key.keysym.sym == SDLK_BACKSPACE) {
                // Backspace travels in the typed text as a character, which keeps its order among
                // the letters typed in the same frame.
                TypeText("\b");
                return true;
            }
            return false;
        case SDL_TEXTINPUT: TypeText(e.text.text); return true;
        default: return false;
    }
}

void EventSystem::ForgetGone() {
    // Only the few objects a pointer holds are looked for, not every object of the scene.
    std::vector<const Object*> held;
    auto hold = [&](const Object* o) {
        if (o && std::find(held.begin(), held.end(), o) == held.end()) held.push_back(o);
    };
    for (const auto& [_, p] : pointers_) {
        for (const Object* o : {p.data.pointerPress, p.data.rawPointerPress, p.data.pointerDrag, p.data.pointerEnter,
                                p.data.pointerCurrentRaycast})
            hold(o);
        for (const Object* o : p.hovered) hold(o);
    }
    // Cleared before the early return, so no addresses from an earlier frame remain.
    live_.clear();
    if (held.empty()) return;
    for (Canvas* c : canvases_) FindHeld(c->gameObject(), held, live_);
    auto keep = [&](Object*& o) {
        // The order of the tests matters: destroyed() reads the object, which is allowed only once
        // its address was found in a tree.
        if (o && (!live_.count(o) || o->destroyed())) o = nullptr;
    };
    for (auto& [_, p] : pointers_) {
        keep(p.data.pointerPress);
        keep(p.data.rawPointerPress);
        keep(p.data.pointerDrag);
        keep(p.data.pointerEnter);
        keep(p.data.pointerCurrentRaycast);
        std::erase_if(p.hovered, [&](Object* o) { return !live_.count(o) || o->destroyed(); });
    }
}

// Moves the pointer to a pixel and finds what lies there. The position is in units of the first
// canvas, or in pixels when there is none, and the delta is measured from the previous call.
void EventSystem::Locate(PointerEventData& d, Vec2 pixel) {
    const Vec2 before = d.position;
    d.screenPosition = pixel;
    d.position = canvases_.empty() ? pixel : canvases_.front()->ScreenToCanvas(pixel);
    d.delta = d.position - before;
    d.pointerCurrentRaycast = Raycast(canvases_, pixel);
}

// The hover chain is the hit object and all its parents. Going from A to its sibling B sends an
// exit to A and an enter to B, but nothing to their common parent. A null hit empties the chain,
// so everything hovered gets its exit.
void EventSystem::UpdateHover(PointerState& p, Object* hit) {
    std::vector<Object*> now;
    for (Object* o = hit; o; o = o->parent()) now.push_back(o);
    auto contains = [](const std::vector<Object*>& list, Object* o) { return std::find(list.begin(), list.end(), o) != list.end(); };
    for (Object* o : p.hovered) {  // deepest first
        if (!contains(now, o)) Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    // Enters run from the outermost object inward, the reverse of the exits.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!contains(p.hovered, *it)) Execute<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
    p.hovered = std::move(now);
    p.data.pointerEnter = hit;
}

void EventSystem::Down(PointerState& p, Vec2 pixel) {
    PointerEventData& d = p.data;
    Locate(d, pixel);
    d.delta = {0, 0};
    d.pressPosition = d.position;
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    Object* hit = d.pointerCurrentRaycast;
    UpdateHover(p, hit);
    Object* press = ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // With no taker for the down event, the object that would handle the click counts as pressed,
    // so it can still be clicked in Up.
    if (!press) press = GetEventHandler<PointerClickHandler>(hit);
    d.pointerPress = press;
    d.rawPointerPress = hit;
    d.pointerDrag = GetEventHandler<DragHandler>(hit);
    if (d.pointerDrag)
        Execute<InitializePotentialDragHandler>(d.pointerDrag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Hover follows every move; dragging needs a press on something with a drag handler. The distance
// is taken from the press position, not the last move: 3 across and 4 down is 5, which starts a
// drag at a threshold of 5 or less.
void EventSystem::Move(PointerState& p, Vec2 pixel) {
    PointerEventData& d = p.data;
    Locate(d, pixel);
    UpdateHover(p, d.pointerCurrentRaycast);
    if (!d.pressed || !d.pointerDrag) return;
    if (!d.dragging && Distance(d.position, d.pressPosition) >= dragThreshold) {
        Execute<BeginDragHandler>(d.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A pressed object other than the dragged one gets its up event now and is forgotten, so
        // Up won't send it a second one.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            Execute<PointerUpHandler>(d.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
        }
        d.eligibleForClick = false;
    }
    if (d.dragging && d.pointerDrag) Execute<DragHandler>(d.pointerDrag, [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(PointerState& p, Vec2 pixel) {
    PointerEventData& d = p.data;
    // A release at a new place is first played as a move, which may still start a drag and so rule
    // out the click.
    if (pixel.x != d.screenPosition.x || pixel.y != d.screenPosition.y) Move(p, pixel);
    Locate(d, pixel);
    d.delta = {0, 0};
    Object* hit = d.pointerCurrentRaycast;
    if (d.pointerPress) Execute<PointerUpHandler>(d.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    Object* clickTarget = GetEventHandler<PointerClickHandler>(hit);
    // A click needs the press and the release to lead to the same object, with no drag begun in
    // between.
    if (d.pointerPress && d.pointerPress == clickTarget && d.eligibleForClick)
        Execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) {
        // The drop comes before the end of the drag, and the press state is cleared only
        // afterwards, so both handlers still see the dragged object.
        ExecuteHierarchy<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(d); });
        if (d.pointerDrag) Execute<EndDragHandler>(d.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

// The back key and typed text last for one call: both are reset here and set again only from input
// received since.
void EventSystem::Process(const std::vector<Canvas*>& canvases) {
    canvases_ = canvases;
    backKeyDown_ = false;
    typed_ = std::move(typing_);
    typing_.clear();
    ForgetGone();
    // The queue is moved out first, so input queued by a handler waits for the next call instead
    // of changing the list being walked.
    auto queue = std::move(queue_);
    queue_.clear();
    for (const Input& in : queue) {
        if (in.kind == Kind::Back) {
            backKeyDown_ = true;
            continue;
        }
        if (in.kind == Kind::Wheel) {
            // The wheel acts through pointer 0. Its scroll amount is zeroed again after the
            // handlers, so later events don't carry it.
            PointerState& p = pointers_[0];
            Locate(p.data, in.pixel);
            p.data.delta = {0, 0};
            p.data.scrollDelta = in.steps;
            ExecuteHierarchy<ScrollHandler>(p.data.pointerCurrentRaycast, [&](ScrollHandler& h) { h.OnScroll(p.data); });
            p.data.scrollDelta = {0, 0};
            continue;
        }
        PointerState& p = pointers_[in.id];
        p.data.pointerId = in.id;
        // Remembered because HandleSdlEvent passes this position along with wheel steps.
        if (in.id == 0) mouse_ = in.pixel;
        switch (in.kind) {
            case Kind::Down:
                // A second down without an up first finishes the old press at its last position,
                // so its handlers get their up event.
                if (p.data.pressed) Up(p, p.data.screenPosition);
                Down(p, in.pixel);
                break;
            case Kind::Move: Move(p, in.pixel); break;
            case Kind::Up:
                if (p.data.pressed) Up(p, in.pixel);
                // This ends the state `p` refers to, so nothing may use `p` after it.
                if (in.id != 0) pointers_.erase(in.id);  // a finger that lifts is gone
                break;
            default: break;
        }
    }
}

// Lists the pressed pointers only, which includes a mouse held down, under id 0.
std::vector<Touch> EventSystem::touches() const {
    std::vector<Touch> out;
    for (const auto& [id, p] : pointers_) {
        if (p.data.pressed) out.push_back({id, p.data.screenPosition});
    }
    return out;
}

int EventSystem::touchCount() const { return static_cast<int>(touches().size()); }

// Answers from the pointer's last raycast and makes no new one; an unknown id gives false.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerCurrentRaycast != nullptr;
}

// The result points into the stored state, so it must not be kept once a lifted finger's entry is
// erased.
const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace engine::ui
