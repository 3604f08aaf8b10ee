// Position, rotation and scale in a parent-child hierarchy. Every GameObject has one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local pose; the hierarchy is rebuilt by whoever copies.
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    // Both at once: one change noted, where the two setters note two. For a pose set each
    // frame: a rotation within 1e-5 of unit length is kept as it is, not normalised again.
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, like the engines we mirror.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` children, so objects lent to this parent later do not grow the list.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    // A direct child by name, or a path "a/b/c"; inactive children included.
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Bumped on every change of this transform or an ancestor; colliders and renderers
    // compare it to skip work for still objects. Derived when read (the largest version
    // stamped on the chain up to the root), so moving a parent costs the same whatever
    // lies below it.
    uint64_t version() const;
    // For a module that keeps something in the space of an ancestor (the renderer's culling
    // boxes): the newest stamp on the chain from this transform up to `ancestor`, which is
    // left out; the highest transform on the chain stamped after `stamp` (null when none
    // is); and the newest stamp given so far.
    uint64_t VersionBelow(const Transform* ancestor) const;
    const Transform* HighestChangedSince(uint64_t stamp) const;
    static uint64_t latestVersion();

    // For a module that keeps copies of local poses (physics): the hook runs when a watched
    // transform's own local pose or parent changes, never when only an ancestor moves, so
    // pieces under a turning parent cost nothing.
    using LocalChangeHook = void (*)(Transform&);
    static void SetLocalChangeHook(LocalChangeHook hook);
    bool watched() const { return watched_; }
    void SetWatched(bool watched) { watched_ = watched; }

protected:
    // For a transform that keeps state derived from its pose (a UI rectangle's layout): runs
    // on a change of the local pose or parent and when the object becomes active in the
    // hierarchy, once `notifiesPoseChange_` is set. Other transforms pay one test.
    virtual void OnPoseChanged() {}
    bool notifiesPoseChange_ = false;

private:
    friend class GameObject;
    friend class World;
    // Stamps this transform with a version newer than any other.
    void MarkDirty();
    void NoteLocalChange();
    void AdoptPoseFrom(const Transform& other);

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t ownVersion_ = 1;        // stamped on a change of the local pose or parent
    mutable Matrix4x4 world_{1.0f};  // the world matrix as of `worldVersion_`
    mutable uint64_t worldVersion_ = ~0ull;
    bool watched_ = false;
};

}  // namespace engine
