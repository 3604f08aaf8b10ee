/*
 * Looks the name up first, so repeated calls share one object; only a newly created one is marked
 * to survive scene loads.
 */
#include "foundation/persistent_object.h"

#include "engine/core/scene.h"

namespace foundation {

engine::GameObject& FindOrCreatePersistentObject(const std::string& name) {
    if (engine::GameObject* existing = engine::GameObject::Find(name))
        return *existing;
    engine::GameObject& created = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(created);
    return created;
}

}  // namespace foundation
