// Creating, cloning, destroying and finding scene objects.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// Deep-clones `original` and its children into the active scene (or under `parent`).
// Components clone themselves; every Ref inside the cloned tree that pointed into the
// original tree now points at the matching copy.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject& copy = Instantiate(component.gameObject(), parent);
    return *copy.GetComponent<T>();
}

// Destroys at the end of the frame in which `delay` game seconds have passed.
void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f);
void Destroy(Object& object, float delay = 0.0f);
// Runs OnDisable/OnDestroy now; the object reads null at once.
void DestroyImmediate(GameObject& object);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    World::Get().ForEachSceneObject(includeInactive, false, [&](GameObject& go) {
        go.ForEachComponent<T>([&result](T& c) { result.push_back(&c); });
    });
    return result;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Get().ForEachSceneObject(includeInactive, false, [&](GameObject& go) {
        if (!found)
            found = go.GetComponent<T>();
    });
    return found;
}

// Every loaded object of type T: inactive ones and templates included.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    std::vector<T*> result;
    World::Get().ForEachSceneObject(true, true, [&](GameObject& go) {
        go.ForEachComponent<T>([&result](T& c) { result.push_back(&c); });
    });
    return result;
}

}  // namespace engine
