// A manager made on request from the template stored in the resources under T's class
// name, cloned under the "SingletonManager" object; OnInitialize runs once at its start.
#pragma once

#include "engine/core/objects.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "foundation/debug.h"
#include "foundation/singleton_dynamic_base.h"
#include "foundation/type_name.h"

namespace foundation {

template <class T>
class SingletonDynamicManager : public SingletonDynamicBase {
public:
    // The instance if one was made; never creates it.
    static T* Singleton() { return ms_instance.get(); }
    // Null (and logged) when the stored template is missing or has no T.
    static T* SingletonAndCreate();

private:
    static void EnsureResetHook();

    inline static engine::Ref<T> ms_instance;
};

template <class T>
T* SingletonDynamicManager<T>::SingletonAndCreate() {
    EnsureResetHook();
    if (ms_instance)
        return ms_instance.get();
    const std::string typeName = TypeNameOf<T>();
    auto* stored = engine::Resources::Load<engine::GameObject>(typeName);
    if (!stored || !stored->template GetComponent<T>()) {
        Debug::LogError("SingletonDynamicManager: the stored template of " + typeName +
                        " was not found");
        return nullptr;
    }
    // The clone starts inactive, so Initialize() comes before its start-up hooks.
    stored->SetActive(false);
    engine::GameObject& clone =
        engine::Instantiate(*stored, &FindAndCreateManager("SingletonManager").transform());
    T* made = clone.GetComponent<T>();
    AddSingleton(typeName, *made);
    ms_instance = made;
    made->Initialize();
    stored->SetActive(true);
    clone.SetActive(true);
    return made;
}

template <class T>
void SingletonDynamicManager<T>::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] { ms_instance = engine::Ref<T>(); });
        return true;
    }();
    (void)registered;
}

}  // namespace foundation
