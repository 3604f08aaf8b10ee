// Base of the managers made from a stored template (see SingletonDynamicManager): runs
// OnInitialize once when the component starts after Initialize().
#pragma once

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "foundation/component_sync.h"

namespace foundation {

class SingletonDynamicBase : public ComponentSync {
public:
    using SingletonList = std::map<std::string, engine::Ref<SingletonDynamicBase>>;

    bool isInitialized() const { return _initialized; }
    // Lets the coming start-up run OnInitialize.
    bool Initialize();
    void Start() override;
    virtual bool OnInitialize() { return true; }

    // The active scene object with that name, or a new empty one that survives scene loads.
    static engine::GameObject& FindAndCreateManager(const std::string& name);
    // Every manager made through SingletonAndCreate, by class name.
    static const SingletonList& singletonList() { return List(); }

protected:
    static void AddSingleton(const std::string& typeName, SingletonDynamicBase& manager);

private:
    static SingletonList& List();

    bool _initialized = false;
};

}  // namespace foundation
