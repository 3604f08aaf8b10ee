#include "engine/core/object.h"

#include <vector>

#include "engine/core/detail/object_table.h"

namespace engine {

Object::Object() : id_(detail::ObjectTable::Get().Register(this)) {}

Object::Object(std::string objectName) : Object() {
    name = std::move(objectName);
}

// A copy is a separate object: it registers for its own id and takes only the name.
Object::Object(const Object& other) : Object() {
    name = other.name;
}

Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

Object::~Object() {
    detail::ObjectTable::Get().Unregister(id_);
}

namespace detail {

Object* ResolveObject(ObjectId id) {
    return ObjectTable::Get().Resolve(id);
}

ObjectTable& ObjectTable::Get() {
    // Never destroyed: objects held by other statics (cached assets) unregister at exit,
    // whatever order the statics go in.
    static ObjectTable* const table = new ObjectTable;
    return *table;
}

ObjectId ObjectTable::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // Every slot may come free at once: the list grows with the table, so a destroy in
        // a frame never grows it.
        if (free_.capacity() < slots_.capacity())
            free_.reserve(slots_.capacity());
    }
    const uint32_t serial = nextSerial_++;
    if (nextSerial_ == 0)
        nextSerial_ = 1;
    slots_[index] = {object, serial};
    return {index, serial};
}

void ObjectTable::Unregister(ObjectId id) {
    // Keeps a stale id from clearing a slot that a newer object now holds.
    if (id.index >= slots_.size() || slots_[id.index].serial != id.serial)
        return;
    slots_[id.index] = {};
    free_.push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) const {
    if (id.index >= slots_.size())
        return nullptr;
    const ObjectSlot& slot = slots_[id.index];
    // If slot 3 was freed by serial 7 and reused by serial 12, the id {3, 7} gives null.
    return slot.serial == id.serial ? slot.object : nullptr;
}

}  // namespace detail
}  // namespace engine
