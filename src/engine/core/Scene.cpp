/*
 * Walks the object trees once per frame to start and update components, and later frees what was
 * queued for destruction. Ending a component goes through TearDown, which runs its callbacks and
 * stops its routines while its memory is still valid. Callbacks may add or destroy things
 * meanwhile, so the loops go by index or work on moved-out lists.
 */
#include "engine/core/Scene.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Scene::Scene(const Time& time, Engine* engine)
    : time_(time),
      engine_(engine),
      routines_(time),
      root_(std::make_unique<Object>(*this, "Scene")),
      persistent_(std::make_unique<Object>(*this, "DontDestroyOnLoad")) {}

Scene::~Scene() {
    // Every component sees OnDisable and OnDestroy, as when the application quits.
    TearDown(*root_);
    // Both trees are torn down before either is freed, so a callback in one can still reach
    // objects in the other.
    TearDown(*persistent_);
    root_.reset();
    persistent_.reset();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    return (parent ? *parent : *root_).AddChild(std::move(name));
}

void Scene::DontDestroyOnLoad(Object& object) {
    // Climbs to the ancestor directly below a root, so the whole branch moves: with A under the
    // root and B under A, passing B moves A. A branch that is already persistent stays put.
    Object* top = &object;
    while (top->parent() && top->parent() != root_.get() && top->parent() != persistent_.get()) top = top->parent();
    if (top->parent() == root_.get()) top->SetParent(*persistent_);
}

void Scene::Unload() {
    for (std::size_t i = 0; i < root_->childCount(); ++i) root_->child(i)->Destroy();
}

void Scene::UpdatePhase(float dt) {
    ++pass_;
    inUpdate_ = true;
    stack_.clear();
    stack_.push_back(persistent_.get());
    // Pushed last, so popped first: the scene's tree runs before the persistent one.
    stack_.push_back(root_.get());
    while (!stack_.empty()) {
        Object* o = stack_.back();
        stack_.pop_back();
        // Skips the whole subtree too, because its children are not pushed.
        if (o->destroyed_ || !o->activeSelf_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->live_ || c->bornInPass_ == pass_) continue;
            if (!c->started_) {
                c->started_ = true;
                c->Start();
                // Start may have disabled or destroyed the component, and then Update must not
                // run.
                if (!c->live_) continue;
            }
            c->Update(dt);
        }
        // Children go on the stack in reverse, so they are visited first to last.
        for (std::size_t i = o->children_.size(); i-- > 0;) stack_.push_back(o->children_[i].get());
    }
    inUpdate_ = false;
}

void Scene::TearDown(Component& c) {
    if (c.torn_down_) return;
    c.destroyed_ = true;
    c.gameObject().ForgetLookups();
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    routines_.StopAll(c);
    c.torn_down_ = true;
    c.OnDestroy();
    // Catches routines that OnDestroy itself started.
    routines_.StopAll(c);
}

void Scene::TearDown(Object& object) {
    object.destroyed_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
}

void Scene::DestroyPhase() {
    // OnDestroy may destroy more; repeat until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // What callbacks queue from here on lands in the emptied members and is handled by the
        // next round.
        auto objects = std::move(pendingObjects_);
        auto components = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();

        // Components whose object goes too are torn down with it.
        for (Component* c : components) {
            Object& owner = c->gameObject();
            if (owner.destroyed_) continue;
            TearDown(*c);
            std::erase_if(owner.components_, [&](const auto& p) { return p.get() == c; });
            owner.ForgetLookups();
            owner.SetLayoutDirty();
        }
        // An object below another destroyed object goes with that one.
        std::vector<Object*> tops;
        // With B below A and both queued, B finds A among its ancestors, so A alone becomes a top.
        for (Object* o : objects) {
            bool under = false;
            for (Object* p = o->parent_; p; p = p->parent_) {
                if (std::find(objects.begin(), objects.end(), p) != objects.end()) {
                    under = true;
                    break;
                }
            }
            if (!under && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
        }
        for (Object* o : tops) TearDown(*o);
        // Freeing waits until all tops are torn down, so their callbacks can still refer to one
        // another.
        for (Object* o : tops) {
            std::unique_ptr<Object> owned;
            if (o->parent_) o->parent_->DetachChild(*o, owned);
            owned.reset();
        }
    }
}

}  // namespace engine
