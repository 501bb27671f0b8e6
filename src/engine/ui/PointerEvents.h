#pragma once
// Pointer events and the handler interfaces a component implements to receive them. An event goes
// to the top-most raycast target under the pointer, or to its nearest ancestor with a component
// that handles it; every such component on that object receives it.
#include "engine/ui/Geometry.h"

namespace engine {
class Object;
}

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;           // 0: the mouse or the first finger, then further fingers
    Vec2 position;               // canvas units of the main canvas
    Vec2 screenPosition;         // pixels, y down
    Vec2 delta;                  // movement since the last event, canvas units
    Vec2 pressPosition;
    Vec2 scrollDelta;            // mouse wheel steps (y up = away from the user)
    Object* pointerCurrentRaycast = nullptr;  // the object under the pointer
    Object* pointerEnter = nullptr;
    Object* pointerPress = nullptr;           // the object that took the press
    Object* rawPointerPress = nullptr;
    Object* pointerDrag = nullptr;            // the object that takes drag events
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
    bool used = false;
    void Use() { used = true; }
};

struct PointerDownHandler { virtual ~PointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct PointerUpHandler { virtual ~PointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct PointerClickHandler { virtual ~PointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct PointerEnterHandler { virtual ~PointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct PointerExitHandler { virtual ~PointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct BeginDragHandler { virtual ~BeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct DragHandler { virtual ~DragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct EndDragHandler { virtual ~EndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct DropHandler { virtual ~DropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct ScrollHandler { virtual ~ScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };

}  // namespace engine::ui
