#pragma once
// The base of the scene-wide managers: a component of which one instance exists, reached from
// anywhere through Instance(), which finds it among the scene's active objects or creates it.
// Once an instance of T has been destroyed (the application is quitting or the scene is going),
// Instance() returns null with a warning until ResetStatus() is called; a game session that ends
// calls it for every manager that went with its scene (GameSession.h).
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "game/base/SessionTeardown.h"

#include <mutex>

namespace game {

template <class T> class Singleton : public engine::Component {
public:
    static T* Instance();
    static void ResetStatus() { applicationIsQuitting = false; }
    // The instance Instance() gave, without finding or creating one; null before that or once destroyed.
    static T* Existing() { return applicationIsQuitting ? nullptr : _instance; }

protected:
    Singleton() = default;
    ~Singleton() override {
        if (_instance == this) _instance = nullptr;
        applicationIsQuitting = true;
        ResetWhenSessionEnds(&Singleton::ResetStatus);
    }

private:
    static inline T* _instance = nullptr;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

template <class T> T* Singleton<T>::Instance() {
    const std::string typeName = engine::TypeName<T>();
    if (applicationIsQuitting) {
        engine::Log::Warning("[Singleton] Instance '" + typeName +
                             "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(_lock);  // recursive: T's Awake may ask for Instance() again
    if (_instance) return _instance;

    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Error("[Singleton] Instance '" + typeName + "' asked for with no engine running");
        return nullptr;
    }
    engine::Scene& scene = engine->scene();
    const auto found = scene.FindObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    } else if (!_instance) {
        engine::Object& object = scene.CreateObject("(singleton) " + typeName);
        _instance = &object.AddComponent<T>();
        scene.DontDestroyOnLoad(object);
        engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                          object.ToString() + "' was created with DontDestroyOnLoad.");
    } else {
        engine::Log::Info("[Singleton] Using instance already created: " + _instance->gameObject().name());
    }
    return _instance;
}

}  // namespace game
