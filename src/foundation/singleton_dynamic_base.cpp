/*
 * Gives managers a one-time OnInitialize at Start and keeps a registry of them by class name.
 * Initialize() only clears the flag; the work itself waits for Start.
 */
#include "foundation/singleton_dynamic_base.h"

#include "engine/core/world.h"
#include "foundation/persistent_object.h"

namespace foundation {

bool SingletonDynamicBase::Initialize() {
    _initialized = false;
    return true;
}

void SingletonDynamicBase::Start() {
    ComponentSync::Start();
    if (_initialized)
        return;
    // The flag is set afterwards, so isInitialized() is still false inside OnInitialize. The
    // returned bool is not consulted.
    OnInitialize();
    _initialized = true;
}

engine::GameObject& SingletonDynamicBase::FindAndCreateManager(const std::string& name) {
    return FindOrCreatePersistentObject(name);
}

void SingletonDynamicBase::AddSingleton(const std::string& typeName,
                                        SingletonDynamicBase& manager) {
    // Adding the same class name again replaces the earlier entry.
    List()[typeName] = &manager;
}

SingletonDynamicBase::SingletonList& SingletonDynamicBase::List() {
    static SingletonList list;
    static const bool registered = [] {
        engine::World::AddResetHook([] { list.clear(); });
        return true;
    }();
    (void)registered;
    return list;
}

}  // namespace foundation
