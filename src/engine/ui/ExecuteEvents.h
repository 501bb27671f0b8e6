#pragma once
// Delivery of pointer events: to an object's handlers, or up its ancestors to the first one with
// a handler. Handlers are components that are active and enabled.
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// Calls `fn` on every live component of `object` that implements H; true when there was one.
template <class H, class Fn> bool Execute(Object* object, Fn&& fn) {
    if (!object || object->destroyed()) return false;
    bool any = false;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* c = object->component(i);
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

template <class H> bool HasHandler(const Object* object) {
    if (!object || object->destroyed()) return false;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* c = object->component(i);
        if (c && c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with an H handler, or null.
template <class H> Object* GetEventHandler(Object* object) {
    for (Object* o = object; o; o = o->parent()) {
        if (HasHandler<H>(o)) return o;
    }
    return nullptr;
}

// Delivers to the first object up from `object` that handles H; returns it (or null).
template <class H, class Fn> Object* ExecuteHierarchy(Object* object, Fn&& fn) {
    Object* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, fn);
    return target;
}

}  // namespace engine::ui
