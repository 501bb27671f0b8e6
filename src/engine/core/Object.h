#pragma once
// A scene object: a node of the one object tree, with a name, an active flag, children, a
// rectangle and components. A parent owns its children and its components. Destroying is deferred
// to the end of the frame, so an iteration over the tree in progress never sees freed memory.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;

class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // --- hierarchy
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Makes a new child object at the end of the children.
    Object& AddChild(std::string name);
    // Moves this object under another parent (at `index`, or last when index is out of range).
    void SetParent(Object& newParent, std::size_t index = static_cast<std::size_t>(-1));
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a path of child names separated by "/" ("Buttons/Message"), or null.
    Object* Find(std::string_view path) const;
    // The path of names from the root down to this object, separated by "/".
    std::string Path() const;
    bool IsChildOf(const Object& ancestor) const;

    // --- rectangle (reaching it for writing notes a possible change for the layout, below)
    RectTransform& rect() {
        if (!(marks_ & kRectReached)) Mark(kRectReached);
        return rect_;
    }
    const RectTransform& rect() const { return rect_; }

    // --- layout marks: what changed since the UI layout last looked at this object, so that a
    // frame lays out only what changed (ui/LayoutGroup.h). The rectangle reached for writing, a
    // change of activity, of the children or of the components are noted here; any other input
    // of a layout (a text, a picture, a layout setting changed later) is noted with SetLayoutDirty.
    void SetLayoutDirty() { Mark(kInputs); }
    struct LayoutChange {
        bool size = false;      // anchors or size
        bool place = false;     // position or pivot
        bool inputs = false;    // SetLayoutDirty, activity, components, a new parent
        bool children = false;  // a child came, went or moved
        bool below = false;     // some object below has a change
    };
    // The changes noted since the last call (the rectangle compared with the one seen then), and
    // forgets them.
    LayoutChange TakeLayoutChange();

    // --- components
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t index) const { return index < components_.size() ? components_[index].get() : nullptr; }

    // --- destruction
    // Destroys this object, its children and their components at the end of the frame.
    void Destroy();
    bool destroyed() const { return destroyed_; }

    // "name (Object)": the object's text form in messages.
    std::string ToString() const { return name_ + " (Object)"; }

private:
    friend class Scene;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> component);
    // Brings OnEnable/OnDisable of this subtree in line with the active flags.
    void RefreshLive();
    void DetachChild(Object& child, std::unique_ptr<Object>& out);

    Scene* scene_;
    std::string name_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    enum : std::uint8_t { kRectReached = 1, kInputs = 2, kChildren = 4, kBelow = 8 };
    void Mark(std::uint8_t what);
    std::uint8_t marks_ = kInputs;
    RectTransform laidRect_;  // the rectangle as the layout last saw it
    // GetComponent's answers by type (null ones too), dropped whenever a component comes or goes.
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
    void ForgetLookups() const { lookups_.clear(); }
};

template <class T, class... Args> T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
}

template <class T> T* Object::GetComponent() const {
    // The answer is kept until a component comes or goes: a type test costs a string comparison
    // per base class it fails on, and the same few types are asked for every frame.
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, found] : lookups_) {
        if (asked == type) return static_cast<T*>(found);
    }
    T* result = nullptr;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
            result = t;
            break;
        }
    }
    lookups_.emplace_back(type, static_cast<void*>(result));
    return result;
}

template <class T> T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](const Object& o, auto& self) -> void {
        if (o.destroyed_ || (!includeInactive && !o.activeInHierarchy())) return;
        for (const auto& c : o.components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        }
        for (const auto& child : o.children_) self(*child, self);
    };
    visit(*this, visit);
    return out;
}

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }

}  // namespace engine
