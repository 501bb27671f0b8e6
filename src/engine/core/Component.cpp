/*
 * Connects a component to the object that holds it, and through that to the scene and the engine.
 * The scene keeps the routines, with the component as their owner, so starting or stopping one
 * needs a component attached to an object. Destroy only marks and queues the component.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {

Component::~Component() {
    // Stops what is still running, so that no routine outlives its owner.
    if (object_) object_->scene().routines().StopAll(*this);
}

Scene& Component::scene() const { return object_->scene(); }

Engine& Component::engine() const { return *object_->scene().engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->SetLayoutDirty();
    object_->RefreshLive();
}

void Component::SetLayoutDirty() {
    if (object_) object_->SetLayoutDirty();
}

RoutineHandle Component::StartRoutine(Routine routine) { return scene().routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }

void Component::StopAllRoutines() { scene().routines().StopAll(*this); }

void Component::Destroy() {
    // The flag keeps a second call from queueing the component twice.
    if (destroyed_) return;
    destroyed_ = true;
    if (object_) {
        object_->ForgetLookups();
        object_->SetLayoutDirty();
    }
    scene().pendingComponents_.push_back(this);
}

std::string Component::ToString() const {
    return (object_ ? object_->name() : std::string("?")) + " (" + TypeName(typeid(*this)) + ")";
}

}  // namespace engine
