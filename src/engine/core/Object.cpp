/*
 * Keeps the object tree: who owns whom, which components are live, and what the layout has yet to
 * look at. Changes of activity or parent go through RefreshLive, which calls OnEnable or OnDisable
 * where a component's state really flips, and through Mark, which leaves kBelow flags on the
 * ancestors so the layout can find the changed object from above. Destroy only flags a subtree and
 * queues its top with the scene.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() {
    // Children first, then components, so no component outlives the objects below it.
    children_.clear();
    ForgetLookups();
    components_.clear();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Mark(kInputs);
    RefreshLive();
}

void Object::Mark(std::uint8_t what) {
    marks_ |= what;
    // The climb stops at the first ancestor that already has kBelow, counting on those above it
    // having the flag too. Whoever takes an ancestor's changes must therefore go on down the
    // flagged branch, or later changes there stay hidden from the top.
    for (Object* p = parent_; p && !(p->marks_ & kBelow); p = p->parent_) p->marks_ |= kBelow;
}

Object::LayoutChange Object::TakeLayoutChange() {
    LayoutChange change;
    // The mark only says that rect() was reached for writing; the comparison decides whether
    // anything changed. Writing after this call needs a new rect() call, since a reference kept
    // from before sets no mark.
    if (marks_ & kRectReached) {
        const RectTransform& was = laidRect_;
        change.size = !(rect_.anchorMin == was.anchorMin && rect_.anchorMax == was.anchorMax && rect_.sizeDelta == was.sizeDelta);
        change.place = !(rect_.anchoredPosition == was.anchoredPosition && rect_.pivot == was.pivot);
        laidRect_ = rect_;
    }
    change.inputs = (marks_ & kInputs) != 0;
    change.children = (marks_ & kChildren) != 0;
    change.below = (marks_ & kBelow) != 0;
    marks_ = 0;
    return change;
}

void Object::RefreshLive() {
    // Components are visited by index and children through a copy of the list: the callbacks may
    // add components, add or move children, or change active flags again.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const bool should = c->enabled_ && !c->destroyed_ && activeInHierarchy();
        if (should == c->live_) continue;
        // Set before the callback, so a nested RefreshLive started from it does not call the same
        // callback again.
        c->live_ = should;
        if (should) {
            c->OnEnable();
        } else {
            c->OnDisable();
            scene_->routines().StopAll(*c);
        }
    }
    std::vector<Object*> kids;
    kids.reserve(children_.size());
    for (auto& child : children_) kids.push_back(child.get());
    for (Object* child : kids) {
        // A child moved elsewhere by a callback is skipped, as SetParent has already refreshed it.
        if (child->parent_ == this) child->RefreshLive();
    }
}

Object& Object::AddChild(std::string name) {
    auto child = std::make_unique<Object>(*scene_, std::move(name));
    child->parent_ = this;
    child->destroyed_ = destroyed_;
    Object& ref = *child;
    children_.push_back(std::move(child));
    // The new object starts with kInputs set, but its ancestors learn of it only through this
    // call, which needs parent_ in place.
    ref.Mark(kInputs);
    return ref;
}

void Object::DetachChild(Object& child, std::unique_ptr<Object>& out) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    out = std::move(*it);
    children_.erase(it);
    child.parent_ = nullptr;
    Mark(kChildren);
}

void Object::SetParent(Object& newParent, std::size_t index) {
    // Refuses a move that would make a cycle, and any move of an object without a parent, since no
    // list owns it.
    if (&newParent == this || newParent.IsChildOf(*this) || !parent_) return;
    std::unique_ptr<Object> self;
    parent_->DetachChild(*this, self);
    if (!self) return;
    parent_ = &newParent;
    // Clamped after the detach, when a move within one parent has one child fewer: A in A, B, C
    // moved to index 2 gives B, C, A. The default index ends up last in the same way.
    index = std::min(index, newParent.children_.size());
    newParent.children_.insert(newParent.children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Mark(kInputs);
    RefreshLive();
}

std::size_t Object::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    const std::size_t from = GetSiblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    // Erasing first makes index the final position: A moved to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent_->Mark(kChildren);
}

void Object::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "Buttons//Message" finds the same object as
        // "Buttons/Message", and an empty path gives this object itself.
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (!child->destroyed_ && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

std::string Object::Path() const {
    std::vector<const Object*> chain;
    // The root's own name is left out, so the result can be given to Find on the root.
    for (const Object* o = this; o && o->parent_; o = o->parent_) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.bornInPass_ = scene_->inUpdatePhase() ? scene_->updatePass() : 0;
    c.destroyed_ = destroyed_;
    // A null answer kept for this type would otherwise hide the new component, even from its own
    // Awake.
    ForgetLookups();
    Mark(kInputs);
    components_.push_back(std::move(component));
    c.Awake();
    // Awake may have changed the active flags and so already enabled the component through
    // RefreshLive; testing live_ keeps OnEnable from running twice.
    if (!c.live_ && c.enabled_ && !c.destroyed_ && activeInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
    }
    return c;
}

void Object::Destroy() {
    if (destroyed_) return;
    scene_->pendingObjects_.push_back(this);
    if (parent_) parent_->Mark(kChildren);
    // The whole subtree stops taking part in the frame at once; it is torn down at the end.
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& child : o->children_) stack.push_back(child.get());
    }
}

}  // namespace engine
