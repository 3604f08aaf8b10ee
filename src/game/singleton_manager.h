// Accessor of a scene manager (Base, mc, UI, MainCamera): the cached live instance, or the
// first live one found in the loaded scene, or null. Nothing is created and nothing
// registers itself; after a scene reload the old cache reads destroyed and is replaced.
#pragma once

#include "engine/core/object.h"
#include "engine/core/objects.h"

namespace game {

template <class T>
class SingletonManager {
public:
    static T* Instance() {
        T* cached = s_instance.get();
        if (!cached || cached->isDestroying()) {
            s_instance = engine::FindObjectOfType<T>(true);
            cached = s_instance.get();
        }
        return cached;
    }

private:
    inline static engine::Ref<T> s_instance;
};

}  // namespace game
