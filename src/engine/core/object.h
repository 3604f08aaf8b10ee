// Every scene object and component is an Object with a slot in the object table.
// Ref<T> is a handle of (slot, serial): it reads null once its target is destroyed, and a
// reused slot never aliases because serials are never handed out twice.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t serial = 0;  // 0 means "no object"

    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return serial != 0; }
};

class Object;

namespace detail {
Object* ResolveObject(ObjectId id);
// Clone remapping: while a tree is being cloned, every Ref copied registers its address
// here so that references into the cloned tree can be pointed at the copies afterwards.
void NoteRefCopied(ObjectId* slot);
void NoteRefGone(ObjectId* slot);
bool CloneInProgress();
}  // namespace detail

// Thrown when a null or destroyed reference is used; the engine logs it at the hook.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    explicit Object(std::string objectName);
    // A copy is a new object with the same name and a fresh identity.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    std::string name;

    ObjectId id() const { return id_; }
    // Unique for the life of the process.
    uint32_t GetInstanceID() const { return id_.serial; }

private:
    friend class World;

    ObjectId id_;
    int32_t destroySlot_ = -1;  // its entry in the world's destroy queue, while queued
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : id_(other.id()) { Track(); }

    Ref(const Ref& other) : id_(other.id_) { Track(); }
    Ref(Ref&& other) noexcept : id_(other.id_) { Track(); }
    Ref& operator=(const Ref& other) {
        id_ = other.id_;
        return *this;
    }
    Ref& operator=(T* target) { return *this = Ref(target); }
    ~Ref() {
        if (detail::CloneInProgress())
            detail::NoteRefGone(&id_);
    }

    // The live target, or nullptr once it has been destroyed.
    T* get() const {
        if (!id_)
            return nullptr;
        return static_cast<T*>(detail::ResolveObject(id_));
    }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

    ObjectId id() const { return id_; }

private:
    void Track() {
        if (detail::CloneInProgress())
            detail::NoteRefCopied(&id_);
    }
    T& Deref() const {
        T* target = get();
        if (!target) {
            throw MissingReferenceException("reference to a destroyed or missing object");
        }
        return *target;
    }

    ObjectId id_;
};

}  // namespace engine
