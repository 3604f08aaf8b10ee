// Slot table behind ObjectId. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace engine::detail {

class ObjectTable {
public:
    static ObjectTable& Get();

    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const;

private:
    struct ObjectSlot {
        Object* object = nullptr;
        uint32_t serial = 0;
    };
    std::vector<ObjectSlot> slots_;
    std::vector<uint32_t> free_;
    uint32_t nextSerial_ = 1;  // never reset, so stale ids from earlier worlds stay stale
};

}  // namespace engine::detail
