// Process-wide manager singleton: at most one live T, created on demand on its own scene
// object and kept across scene loads. A second T (say, placed again in a newly loaded
// scene) destroys its own object when it awakes.
//
//     class AdsManager : public foundation::SingletonComponent<AdsManager> {
//         void AwakeSingleton() override;  // start-up of the one registered instance
//     };
//
// A T that overrides Awake or OnDestroy calls the base version.
#pragma once

#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/type_name.h"

namespace foundation {

template <class T>
class SingletonComponent : public engine::Component {
public:
    // The live instance, created when there is none; null only in the frame in which the
    // previous instance was destroyed (an application shutting down creates nothing new).
    static T* instance();

    void Awake() override { Init(); }
    void OnDestroy() override;

    // Runs once, for the instance that becomes the registered one.
    virtual void AwakeSingleton() {}

protected:
    void Init();

private:
    static void InitInstance();
    static void EnsureResetHook();

    inline static engine::Ref<T> _instance;
    // Frame clock at which an instance was last destroyed; -1 after a registration. Unscaled,
    // so frames stay apart while the game is paused at time scale 0.
    inline static double _destroyedTime = -1;
};

template <class T>
T* SingletonComponent<T>::instance() {
    EnsureResetHook();
    if (!_instance)
        InitInstance();
    return _instance.get();
}

template <class T>
void SingletonComponent<T>::Init() {
    EnsureResetHook();
    if (!_instance) {
        _instance = static_cast<T*>(this);
        _destroyedTime = -1;
        engine::DontDestroyOnLoad(gameObject());
    } else if (_instance.id() != id()) {
        gameObject().SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    AwakeSingleton();
}

template <class T>
void SingletonComponent<T>::OnDestroy() {
    EnsureResetHook();
    if (_instance.id() == id())
        _instance = engine::Ref<T>();
    _destroyedTime = engine::Time::unscaledTime();
}

template <class T>
void SingletonComponent<T>::InitInstance() {
    if (_destroyedTime == engine::Time::unscaledTime())
        return;
    if (T* active = engine::FindObjectOfType<T>()) {
        _instance = active;
        return;
    }
    const std::vector<T*> loaded = engine::FindObjectsOfTypeAll<T>();
    if (!loaded.empty()) {
        engine::GameObject& clone = engine::Instantiate(loaded.front()->gameObject());
        _instance = clone.GetComponent<T>();
        engine::DontDestroyOnLoad(clone);
    }
    if (!_instance) {
        engine::GameObject& holder = engine::GameObject::Create(TypeNameOf<T>());
        engine::DontDestroyOnLoad(holder);
        _instance = &holder.AddComponent<T>();
    }
}

template <class T>
void SingletonComponent<T>::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] {
            _instance = engine::Ref<T>();
            _destroyedTime = -1;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace foundation
