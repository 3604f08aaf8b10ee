// A global object made from the template stored in the resources under T's class name;
// the clone lives under the "GameManagers" object, which survives scene loads.
#pragma once

#include "engine/core/objects.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "foundation/debug.h"
#include "foundation/persistent_object.h"
#include "foundation/type_name.h"

namespace foundation {

template <class T>
class GlobalObject : public engine::Component {
public:
    // Null (and logged) when the stored template is missing or has no T.
    static T* GetInstance();

private:
    static void EnsureResetHook();

    inline static engine::Ref<T> s_instance;
};

template <class T>
T* GlobalObject<T>::GetInstance() {
    EnsureResetHook();
    if (s_instance)
        return s_instance.get();
    const std::string typeName = TypeNameOf<T>();
    auto* stored = engine::Resources::Load<engine::GameObject>(typeName);
    if (!stored || !stored->template GetComponent<T>()) {
        Debug::LogError("GlobalObject: the stored template of " + typeName + " was not found");
        return nullptr;
    }
    engine::GameObject& clone =
        engine::Instantiate(*stored, &FindOrCreatePersistentObject("GameManagers").transform());
    s_instance = clone.GetComponent<T>();
    return s_instance.get();
}

template <class T>
void GlobalObject<T>::EnsureResetHook() {
    static const bool registered = [] {
        engine::World::AddResetHook([] { s_instance = engine::Ref<T>(); });
        return true;
    }();
    (void)registered;
}

}  // namespace foundation
