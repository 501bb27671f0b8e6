#pragma once
// The parts of a made screen or card, reached by the paths of its template (the paths a play
// script names), so that tests read what the player sees without the screen's own fields.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

// The part at `path` below the object of `owner`.
inline engine::Object& PartOf(const engine::Component& owner, std::string_view path) {
    engine::Object* part = owner.gameObject().Find(path);
    if (!part) {
        ADD_FAILURE() << "no part " << path << " below " << owner.gameObject().name();
        return owner.gameObject();
    }
    return *part;
}

// The component T of that part.
template <class T> T& PartGet(const engine::Component& owner, std::string_view path) {
    T* component = PartOf(owner, path).GetComponent<T>();
    if (!component) throw std::logic_error("the part " + std::string(path) + " lacks the component asked for");
    return *component;
}
