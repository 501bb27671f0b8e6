#pragma once
// The scene: the object tree (a root for the scene's objects and a persistent root for objects that
// survive scene loads), the routines of its components, and the deferred destruction of objects.
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
struct Time;

class Scene {
public:
    Scene(const Time& time, Engine* engine = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& root() { return *root_; }
    Object& persistentRoot() { return *persistent_; }
    Engine* engine() const { return engine_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

    // A new object under `parent`, or under the root.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Moves a top-level object under the persistent root, so Unload() keeps it.
    void DontDestroyOnLoad(Object& object);
    // Destroys every object under the root (not the persistent ones) at the end of the frame.
    void Unload();

    // Components of type T on objects active in the hierarchy, in tree order.
    template <class T> std::vector<T*> FindObjectsOfType() const;
    template <class T> T* FindObjectOfType() const;

    // Frame step 2: Start (once) and Update of every active component, in tree order. Components
    // added during this step wait for the next frame.
    void UpdatePhase(float dt);
    // Frame step 7: tears down what was destroyed during the frame.
    void DestroyPhase();
    bool inUpdatePhase() const { return inUpdate_; }
    std::uint64_t updatePass() const { return pass_; }

private:
    friend class Object;
    friend class Component;
    void TearDown(Object& object);
    void TearDown(Component& component);

    const Time& time_;
    Engine* engine_;
    RoutineScheduler routines_;
    std::unique_ptr<Object> root_;
    std::unique_ptr<Object> persistent_;
    std::vector<Object*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<Object*> stack_;  // scratch for the update walk
    std::uint64_t pass_ = 0;
    bool inUpdate_ = false;
};

template <class T> std::vector<T*> Scene::FindObjectsOfType() const {
    auto found = root_->GetComponentsInChildren<T>();
    auto kept = persistent_->GetComponentsInChildren<T>();
    found.insert(found.end(), kept.begin(), kept.end());
    return found;
}

template <class T> T* Scene::FindObjectOfType() const {
    if (auto* t = root_->GetComponentInChildren<T>()) return t;
    return persistent_->GetComponentInChildren<T>();
}

}  // namespace engine
