// Component type tests without dynamic_cast on the hot paths: every class gets a small id,
// and whether a component's class is a T is worked out once per pair of classes (by one
// dynamic_cast) and kept. Frame thread only, like the rest of the object model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <typeinfo>

namespace engine::detail {

int TypeIdOf(const std::type_info& type);

template <class T>
int TypeIdOf() {
    static const int id = TypeIdOf(typeid(T));
    return id;
}

// The kept answer to "is a `dynamicId` a `targetId`". For a yes, `offset` is where the
// target part lies from the Component part: fixed for a class, so an interface is reached
// without a cross-cast every time.
struct IsA {
    int8_t known = -1;  // -1 not worked out yet, 0 no, 1 yes
    std::ptrdiff_t offset = 0;
};
IsA& IsAEntry(int dynamicId, int targetId);

}  // namespace engine::detail
