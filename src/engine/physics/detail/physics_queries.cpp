/*
 * Answers two questions about the Bullet world: the bounds of one collider, and what a ray meets
 * first. Bullet reports a ray hit as a whole collision object, while a group or body may hold
 * several colliders, so a raycast runs in two stages. The world test finds the nearest solid
 * object, then a second test over that object's children picks the collider. Both queries use the
 * object poses as they stand in Bullet and sync nothing first.
 */
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_world.h"

namespace engine::detail {
namespace {

// The nearest hit on a solid object; triggers are not hit.
struct NearestSolid : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
};

// Which member of `owner` the ray hit: the one whose shape the ray meets nearest.
Collider* MemberHit(const Compound& owner, const btVector3& from, const btVector3& to) {
    // Without a compound the object holds one shape directly, so member 0 is the only candidate.
    if (!owner.compound)
        return owner.MemberAt(0);
    Collider* best = nullptr;
    // Hit fractions run from 0 to 1, so the first hit beats 2; on a tie the lower index stays.
    btScalar bestFraction = 2;
    const btTransform rayFrom(btQuaternion::getIdentity(), from);
    const btTransform rayTo(btQuaternion::getIdentity(), to);
    for (int i = 0; i < int(owner.members.size()); ++i) {
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btCollisionObjectWrapper wrap(nullptr, owner.compound->getChildShape(i), owner.object.get(),
                                      owner.ChildWorldTransform(i), -1, i);
        btCollisionWorld::rayTestSingleInternal(rayFrom, rayTo, &wrap, result);
        if (result.hasHit() && result.m_closestHitFraction < bestFraction) {
            bestFraction = result.m_closestHitFraction;
            best = owner.members[size_t(i)];
        }
    }
    return best;
}

}  // namespace

Bounds PhysicsWorld::BoundsOf(const Collider& collider) const {
    const ColliderRuntime* rt = collider.runtime_.get();
    Bounds bounds;
    if (!rt || !rt->owner)
        return bounds;
    btVector3 lo, hi;
    rt->shape.shape->getAabb(rt->owner->ChildWorldTransform(rt->child), lo, hi);
    bounds.SetMinMax(FromBt(lo), FromBt(hi));
    return bounds;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit) const {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN distance is rejected too.
    if (length <= 0 || !(maxDistance > 0))
        return false;
    // Direction (0, 0, 2) with distance 5 ends 5 units along z, as the length is divided out; the
    // cap keeps an infinite distance finite.
    const Vector3 end = origin + direction / length * std::min(maxDistance, 1e6f);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(end);
    NearestSolid result(from, to);
    world_->rayTest(from, to, result);
    if (!result.hasHit())
        return false;
    const auto* owner = static_cast<const Compound*>(result.m_collisionObject->getUserPointer());
    Collider* collider = owner ? MemberHit(*owner, from, to) : nullptr;
    if (!collider)
        return false;
    hit.collider = collider;
    hit.point = FromBt(result.m_hitPointWorld);
    hit.normal = glm::normalize(FromBt(result.m_hitNormalWorld));
    hit.distance = glm::length(hit.point - origin);
    return true;
}

}  // namespace engine::detail
