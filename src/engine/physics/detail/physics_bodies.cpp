/*
 * Keeps Bullet rigid bodies in step with the engine's Rigidbody components. Adding a body builds
 * its Compound, which owns the Bullet object and lists the colliders carried; a later change of
 * shape or scale builds a new one and carries the velocities over. Around each simulation step,
 * PrepareBodies pushes transform edits and drag into Bullet, and WriteBackBodies copies the
 * simulated poses out to the transforms. The transform version stored on both sides of that loop
 * separates poses written here from moves made by other code.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {
// Inertia stays zero for a massless body or one with no shapes, and Bullet reads zero inertia as
// no turning response to torque.
std::unique_ptr<btRigidBody> NewBulletBody(float mass, btCollisionShape& shape, bool hasShapes,
                                           const Transform& t) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && hasShapes)
        shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = ToBt(t.position(), t.rotation());
    auto bullet = std::make_unique<btRigidBody>(info);
    // Bullet calls the contact-added callback only for objects with this flag, and that callback
    // stores the child indices from which contacts find their colliders.
    bullet->setCollisionFlags(bullet->getCollisionFlags() |
                              btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    bullet->setActivationState(DISABLE_DEACTIVATION);
    return bullet;
}

// Turns constraint flags into a per-axis multiplier: 0 for a frozen axis, 1 for a free one.
// Freezing x and z gives (0, 1, 0).
btVector3 Factor(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return btVector3(HasAny(set, x) ? 0 : 1, HasAny(set, y) ? 0 : 1, HasAny(set, z) ? 0 : 1);
}

}  // namespace

// Walks from the collider's own object towards the root, so the nearest body wins. A Rigidbody
// without runtime state is passed over and the search goes on upwards, which is why RemoveBody
// resets the state before placing its colliders again.
Rigidbody* PhysicsWorld::CarrierOf(const Collider& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        Rigidbody* found = nullptr;
        t->gameObject().ForEachComponent<Rigidbody>([&found](Rigidbody& body) {
            if (!found && body.runtime_)
                found = &body;
        });
        if (found)
            return found;
    }
    return nullptr;
}

// Null until the first RebuildBody has stored a compound. The cast relies on a body's Compound
// holding a btRigidBody, as RebuildBody makes it.
btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& body) {
    if (!body.runtime_ || !body.runtime_->compound)
        return nullptr;
    return static_cast<btRigidBody*>(body.runtime_->compound->object.get());
}

// One convex shape on the body's own object is used as it is, so that it can be swept;
// anything else goes into a compound.
btCollisionShape* PhysicsWorld::BodyShape(Compound& compound, const Transform& bodyTransform) {
    const auto& members = compound.members;
    if (members.size() == 1 && &members[0]->transform() == &bodyTransform &&
        members[0]->runtime_->shape.convex() && members[0]->runtime_->shape.offset() == Vector3(0))
        return members[0]->runtime_->shape.shape.get();
    compound.compound = std::make_unique<btCompoundShape>(true);
    // Children are added in member order, so a Bullet child index is also an index into the member
    // list.
    for (Collider* c : members) {
        const ColliderRuntime& member = *c->runtime_;
        const Vector3 at = member.localPosition + member.localRotation * member.shape.offset();
        compound.compound->addChildShape(ToBt(at, member.localRotation), member.shape.shape.get());
    }
    return compound.compound.get();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.runtime_)
        return;
    body.runtime_ = std::make_unique<BodyRuntime>();
    // The body remembers its slot in the list, so RemoveBody needs no search.
    body.runtime_->listIndex = bodies_.size();
    bodies_.push_back(&body);
    RebuildBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body.runtime_)
        return;
    if (btRigidBody* old = BulletBody(body)) {
        body.velocity_ = FromBt(old->getLinearVelocity());
        body.angularVelocity_ = FromBt(old->getAngularVelocity());
        world_->removeRigidBody(old);
    }
    // Copied, because resetting the runtime state below frees the Compound that holds the list.
    std::vector<Collider*> members = body.runtime_->compound->members;
    const size_t index = body.runtime_->listIndex;
    // The last body fills the freed slot and learns its new index: removing slot 0 of three moves
    // the body from slot 2 to slot 0.
    bodies_[index] = bodies_.back();
    bodies_[index]->runtime_->listIndex = index;
    bodies_.pop_back();
    body.runtime_.reset();
    // Its colliders stay in the world as still ones.
    for (Collider* member : members) {
        // The owner pointer still refers to the freed Compound, so it is cleared before Place
        // runs.
        member->runtime_->owner = nullptr;
        Place(*member);
    }
}

// The solid colliders the body carries: on its object and below it, up to another body.
void PhysicsWorld::CollectMembers(Rigidbody& body, Compound& compound, const Collider* leaving) {
    Transform& t = body.transform();
    const Quaternion toBody = glm::inverse(t.rotation());
    for (Collider* c : body.gameObject().GetComponentsInChildren<Collider>()) {
        if (!c->runtime_ || c->isTrigger() || c == leaving || CarrierOf(*c) != &body)
            continue;
        ColliderRuntime& member = *c->runtime_;
        // The group's compound points at the collider's current shape, so the collider leaves the
        // group before that shape is replaced.
        if (member.owner && member.owner->kind != Compound::Kind::Body)
            RemoveFromGroup(*c);
        std::string error;
        member.shape = BuildShape(c->shape(), !body.isKinematic_, error);
        member.owner = nullptr;
        // A collider whose shape can't be built is reported and left without an owner; the rest of
        // the body is still built.
        if (!member.shape) {
            ReportRejected(*c, error);
            continue;
        }
        Transform& own = c->transform();
        ScaleShape(member.shape, own.lossyScale());
        // The pose within the body; a collider below the body's object tells when it moves.
        member.localPosition = toBody * (own.position() - t.position());
        member.localRotation = toBody * own.rotation();
        own.SetWatched(own.watched() || &own != &t);
        member.owner = &compound;
        member.child = int(compound.members.size());
        compound.members.push_back(c);
    }
}

// Replaces the Bullet object as a whole: save the velocities, take the old body out of the world,
// build a new Compound, add it, then let ApplyBodySettings restore velocities and settings.
void PhysicsWorld::RebuildBody(Rigidbody& body, const Collider* leaving) {
    BodyRuntime& rt = *body.runtime_;
    if (btRigidBody* old = BulletBody(body)) {
        // A kinematic body has its Bullet velocities zeroed by ApplyBodySettings, so the stored
        // ones are left alone here.
        if (!body.isKinematic_) {
            body.velocity_ = FromBt(old->getLinearVelocity());
            body.angularVelocity_ = FromBt(old->getAngularVelocity());
        }
        world_->removeRigidBody(old);
    }
    auto compound = std::make_unique<Compound>();
    compound->kind = Compound::Kind::Body;
    compound->body = &body;
    Transform& t = body.transform();
    CollectMembers(body, *compound, leaving);
    btCollisionShape* shape = BodyShape(*compound, t);
    // Bullet treats zero mass as immovable, so a dynamic body gets at least 1e-4, while a
    // kinematic one is given exactly 0.
    auto bullet = NewBulletBody(body.isKinematic_ ? 0.0f : std::max(body.mass_, 1e-4f), *shape,
                                !compound->members.empty(), t);
    if (body.isKinematic_)
        bullet->setCollisionFlags(bullet->getCollisionFlags() |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
    // ColliderOf reads this pointer back. The Compound lives on the heap, so its address holds
    // when the unique_ptr moves into the runtime state.
    bullet->setUserPointer(compound.get());
    btRigidBody* raw = bullet.get();
    compound->object = std::move(bullet);
    rt.compound = std::move(compound);
    rt.syncedVersion = t.version();
    rt.scale = t.lossyScale();
    if (body.isKinematic_) {
        world_->addRigidBody(raw, kKinematicGroup, kDynamicGroup | kTriggerGroup);
    } else {
        world_->addRigidBody(raw, kDynamicGroup, btBroadphaseProxy::AllFilter);
    }
    // Comes after addRigidBody, which may set the world's gravity on the body and would otherwise
    // overwrite the body's own setting.
    ApplyBodySettings(body);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& body) {
    btRigidBody* bullet = BulletBody(body);
    if (!bullet)
        return;
    using C = RigidbodyConstraints;
    const C set = body.constraints_;
    bullet->setLinearFactor(
        Factor(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    bullet->setAngularFactor(
        Factor(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    // Bullet's damping is off because PrepareBodies applies the drag itself.
    bullet->setDamping(0, 0);
    if (body.useGravity_) {
        bullet->setFlags(bullet->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        bullet->setGravity(ToBt(gravity_));
    } else {
        bullet->setFlags(bullet->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet->setGravity(btVector3(0, 0, 0));
    }
    const auto& members = body.runtime_->compound->members;
    // Only a lone shape used without a compound can give a radius. With 0.5, sweeping starts once
    // a step moves the body more than 0.25, using a sphere of radius 0.45; a radius of 0 turns
    // sweeping off.
    const float radius = members.size() == 1 && !body.runtime_->compound->compound
                             ? SphereRadius(members[0]->runtime_->shape)
                             : 0.0f;
    // A fast ball is swept through the step so that it never passes a thin piece.
    bullet->setCcdMotionThreshold(body.isKinematic_ ? 0.0f : radius * 0.5f);
    bullet->setCcdSweptSphereRadius(radius * 0.9f);
    if (body.isKinematic_) {
        bullet->setLinearVelocity(btVector3(0, 0, 0));
        bullet->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        bullet->setLinearVelocity(ToBt(body.velocity_));
        bullet->setAngularVelocity(ToBt(body.angularVelocity_));
    }
}

void PhysicsWorld::PrepareBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        BodyRuntime& rt = *body->runtime_;
        Transform& t = body->transform();
        // A new scale needs new shapes; the rebuilt body also takes the pose.
        if (t.version() != rt.syncedVersion && t.lossyScale() != rt.scale)
            RebuildBody(*body);
        // Fetched after the possible rebuild, which replaces the Bullet object.
        btRigidBody& bullet = *BulletBody(*body);
        if (t.version() != rt.syncedVersion) {
            // Moved by hand: a teleport for a dynamic body, a move for a kinematic one.
            rt.syncedVersion = t.version();
            const btTransform pose = ToBt(t.position(), t.rotation());
            bullet.setWorldTransform(pose);
            // For a kinematic body the old interpolation pose stays, since Bullet derives its
            // velocity from the difference between the two poses.
            if (!body->isKinematic_)
                bullet.setInterpolationWorldTransform(pose);
        }
        if (body->isKinematic_) {
            rt.preStepVelocity = FromBt(bullet.getLinearVelocity());
            continue;
        }
        // Drag 2 with a step of 0.02 keeps 0.96 of the velocity. The clamp stops a large drag
        // times dt from reversing the motion.
        const float keep = std::max(0.0f, 1.0f - body->drag_ * dt);
        const btVector3 velocity = bullet.getLinearVelocity() * bullet.getLinearFactor() * keep;
        bullet.setLinearVelocity(velocity);
        bullet.setAngularVelocity(bullet.getAngularVelocity() * bullet.getAngularFactor());
        // Kept for DispatchContacts, which reports the speed before the collision changed it.
        rt.preStepVelocity = FromBt(velocity);
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic_)
            continue;
        const btTransform& pose = BulletBody(*body)->getWorldTransform();
        Transform& t = body->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Read after the write, so the next PrepareBodies doesn't take this pose for a move by
        // hand.
        body->runtime_->syncedVersion = t.version();
    }
}

}  // namespace engine::detail
