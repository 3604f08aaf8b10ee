/*
 * Stores a local pose per transform and derives world values by walking up the parents. A change
 * stamps only the changed transform, from one global counter; transforms below notice when the
 * largest stamp on their chain no longer matches the one their cached matrix was built with. The
 * world-space position and rotation setters convert into the parent's space and end in the local
 * setters, where the stamp is given and the change hook told.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

uint64_t nextVersion = 1;
Transform::LocalChangeHook localChangeHook = nullptr;

// A product of unit rotations (a spin applied each frame) is unit to within rounding: it is
// normalised again only once it has drifted, which spares a square root and a division.
Quaternion NearUnit(const Quaternion& q) {
    constexpr float kDrift = 1e-5f;
    // The drift is measured on the squared length: a length of 1.000004 gives about 1.000008 and
    // is kept, while 1.00001 gives about 1.00002 and is normalised.
    const float lengthSquared = glm::dot(q, q);
    return std::fabs(lengthSquared - 1.0f) <= kDrift ? q : glm::normalize(q);
}

}  // namespace

// Links, stamps, the cached matrix and the watched flag stay at their defaults, so a copy starts
// without parent or children and computes its matrix on first use.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    ownVersion_ = ++nextVersion;
    if (notifiesPoseChange_)
        OnPoseChanged();
}

uint64_t Transform::version() const {
    uint64_t stamp = ownVersion_;
    for (const Transform* t = parent_; t; t = t->parent_)
        stamp = std::max(stamp, t->ownVersion_);
    return stamp;
}

// Gives 0 when `ancestor` is this transform itself, and runs up to the root when `ancestor` is not
// on the chain.
uint64_t Transform::VersionBelow(const Transform* ancestor) const {
    uint64_t stamp = 0;
    for (const Transform* t = this; t && t != ancestor; t = t->parent_)
        stamp = std::max(stamp, t->ownVersion_);
    return stamp;
}

// Later hits overwrite earlier ones on the way up. With stamps 12 here, 5 on the parent and 9 on
// the root, a `stamp` of 8 gives the root.
const Transform* Transform::HighestChangedSince(uint64_t stamp) const {
    const Transform* highest = nullptr;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t->ownVersion_ > stamp)
            highest = t;
    }
    return highest;
}

uint64_t Transform::latestVersion() {
    return nextVersion;
}

void Transform::SetLocalChangeHook(LocalChangeHook hook) {
    localChangeHook = hook;
}

void Transform::NoteLocalChange() {
    if (watched_ && localChangeHook)
        localChangeHook(*this);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
    NoteLocalChange();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
    NoteLocalChange();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = NearUnit(q);
    MarkDirty();
    NoteLocalChange();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
    NoteLocalChange();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    // The parent's matrix first: that brings its `worldVersion_` up to its version.
    const Matrix4x4* parentWorld = parent_ ? &parent_->localToWorldMatrix() : nullptr;
    // The newest stamp of the whole chain: 5 here under a parent matrix built at 7 gives 7. It is
    // compared for inequality because `worldVersion_` starts at the largest value, which forces
    // the first computation.
    const uint64_t stamp = parent_ ? std::max(ownVersion_, parent_->worldVersion_) : ownVersion_;
    if (stamp != worldVersion_) {
        // Translation * rotation * scale, written out: a turning tower recomputes this for
        // every piece each frame, and three full matrix products cost several times more.
        Matrix4x4 local = glm::mat4_cast(localRotation_);
        // Scaling the first three columns equals multiplying by a scale matrix on the right; the
        // fourth column is the translation.
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = Vector4(localPosition_, 1.0f);
        world_ = parentWorld ? *parentWorld * local : local;
        worldVersion_ = stamp;
    }
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& p) {
    if (parent_) {
        SetLocalPosition(Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1.0f)));
    } else {
        SetLocalPosition(p);
    }
}

// Multiplies the quaternions along the chain instead of reading the matrix, so scale does not leak
// into the result.
Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

// Undoes rotation only; position and scale do not touch a direction, so its length is kept.
Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion q = Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; multiplying on the left,
        // as below, turns about the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion q = AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    SetRotation(LookRotation(target - position(), worldUp));
}

// A transform counts as a child of itself, which lets SetParent refuse parenting to itself along
// with real cycles.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other)
            return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent '" + gameObject().name + "' under its own child '" +
                   newParent->gameObject().name + "'");
        return;
    }
    // The world pose is read before the links change, since afterwards the same calls would answer
    // for the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        MarkDirty();
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. An axis on which the
        // parent's scale is 0 gets 0 instead of a division by zero.
        localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    }
    // Needed in both cases: the scale above is written directly, and without `worldPositionStays`
    // nothing else has stamped the new chain.
    MarkDirty();
    NoteLocalChange();
    gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size()))
        return nullptr;
    return children_[size_t(index)];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    // Part by part, without a list of the parts: animations look their targets up each frame.
    const Transform* current = this;
    // For "a/b" the first round looks up "a" and the second starts at 2 and looks up "b". The
    // first child with a matching name is taken for good: a second child "a" is not tried when the
    // first has no "b".
    for (size_t start = 0;;) {
        const size_t slash = nameOrPath.find('/', start);
        const size_t end = slash == std::string_view::npos ? nameOrPath.size() : slash;
        const std::string_view part = nameOrPath.substr(start, end - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts places after removal. Moving A to 1 in A, B, C leaves B, C and gives B, A,
    // C. An index out of range lands at the nearest end, which SetAsLastSibling relies on when it
    // passes the full count.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(int(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // SetParent takes the child off this list, which is what ends the loop, and keeps its world
    // pose.
    while (!children_.empty())
        children_.back()->SetParent(nullptr);
}

void Transform::AdoptPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // Copied before the change is noted, because the hook runs only for a watched transform. The
    // parent and children stay as they are.
    watched_ = other.watched_;
    MarkDirty();
    NoteLocalChange();
}

}  // namespace engine
