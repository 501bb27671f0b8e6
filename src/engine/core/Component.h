#pragma once
// A component: behaviour attached to an Object. The engine calls its lifecycle in this order:
//   Awake      once, when the component is added
//   OnEnable   each time it becomes enabled while its object is active in the hierarchy
//   Start      once, before its first Update
//   Update     every frame while enabled and active in the hierarchy
//   OnDisable  each time it stops being enabled-and-active (also before it is destroyed)
//   OnDestroy  once, when it (or its object) is destroyed at the end of the frame
// Routines started on a component belong to it: they stop when it is disabled or destroyed.
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace engine {

class Object;
class Scene;
class Engine;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& gameObject() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return live_; }
    bool destroyed() const { return destroyed_; }

    template <class T> T* GetComponent() const;

    // Notes that what this component gives the layout changed (see Object::SetLayoutDirty).
    void SetLayoutDirty();

    // Starts a routine owned by this component. It runs at once up to its first wait. A routine
    // cannot start on a component that is not active and enabled: it is dropped with a warning and
    // an empty handle comes back.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Destroys this component at the end of the frame.
    void Destroy();

    // A readable name for messages: the object's name and the component's type.
    std::string ToString() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;         // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;    // destruction requested
    bool torn_down_ = false;    // OnDestroy has run
    std::uint64_t bornInPass_ = 0;  // update pass during which it was added (0: outside a pass)
};

}  // namespace engine

// Object completes this header (GetComponent and friends).
#include "engine/core/Object.h"
