#include "engine/physics/detail/physics_world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mesh.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kSolidGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

// Motion clamping alone: predictive contacts carry no collider of ours and no bounce, and
// the clamped body meets the surface in the next step with its full speed.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

uint64_t GroupKey(uint32_t anchorId, bool trigger) {
    return uint64_t(anchorId) * 2 + (trigger ? 1 : 0);
}

}  // namespace

Collider* Compound::MemberAt(int index) const {
    if (index < 0 || size_t(index) >= members.size())
        return nullptr;
    return members[size_t(index)];
}

btTransform Compound::ChildWorldTransform(int index) const {
    const btTransform& base = object->getWorldTransform();
    return compound ? base * compound->getChildTransform(index) : base;
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may outlive static destruction order at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    CreateWorld();
    World::Get().AddPhaseHook(FramePhase::FixedStep, [this] { Step(); });
    Transform::SetLocalChangeHook(&PhysicsWorld::OnLocalChange);
    World::AddResetHook([this] { Reset(); });
}

void PhysicsWorld::CreateWorld() {
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get());
    world_->setGravity(ToBt(gravity_));
    InstallContactCallbacks();
}

void PhysicsWorld::Reset() {
    // Every collider and body left the world when its object was destroyed; what is left
    // belongs to the old world and is dropped with it.
    for (Collider* c : colliders_)
        c->runtime_.reset();
    for (Rigidbody* b : bodies_)
        b->runtime_.reset();
    colliders_.clear();
    bodies_.clear();
    groups_.clear();
    moved_.clear();
    meshes_.clear();
    chainUsers_.clear();
    movers_.clear();
    touching_.clear();
    gravity_ = Vector3(0, -9.81f, 0);
    CreateWorld();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
}

// ---- colliders ----------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.runtime_)
        return;
    collider.runtime_ = std::make_unique<ColliderRuntime>();
    collider.runtime_->listIndex = colliders_.size();
    colliders_.push_back(&collider);
    TrackMesh(collider);
    Place(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.runtime_)
        return;
    Detach(collider);
    UntrackMesh(collider);
    ForgetContacts(collider);
    const size_t index = collider.runtime_->listIndex;
    colliders_[index] = colliders_.back();
    colliders_[index]->runtime_->listIndex = index;
    colliders_.pop_back();
    collider.runtime_.reset();
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    const ColliderShape spec = collider.shape();
    Rigidbody* body = CarrierOf(collider);
    if (body && !collider.isTrigger()) {
        RebuildBody(*body);
        return;
    }
    std::string error;
    rt.shape = BuildShape(spec, false, error);
    if (!rt.shape) {
        ReportRejected(collider, error);
        return;
    }
    AddToGroup(collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    if (!rt.owner)
        return;
    if (rt.owner->kind == Compound::Kind::Body) {
        Rigidbody* body = rt.owner->body;
        RebuildBody(*body, &collider);
        rt.owner = nullptr;
        rt.shape = {};
        UpdateWatch(collider.transform());
        return;
    }
    RemoveFromGroup(collider);
}

void PhysicsWorld::ReportRejected(const Collider& collider, const std::string& reason) const {
    const ColliderShape spec = collider.shape();
    const std::string meshName = spec.mesh ? spec.mesh->name : std::string();
    Log::Error(collider.TypeName() + " on '" + collider.gameObject().name + "' ignored: mesh '" +
               meshName + "' " + reason);
}

void PhysicsWorld::TrackMesh(Collider& collider) {
    const Mesh* mesh = collider.shape().mesh;
    collider.runtime_->trackedMesh = mesh;
    if (!mesh)
        return;
    MeshUse& use = meshes_[mesh];
    if (use.users++ == 0)
        use.version = mesh->version();
}

void PhysicsWorld::UntrackMesh(Collider& collider) {
    const Mesh* mesh = std::exchange(collider.runtime_->trackedMesh, nullptr);
    if (!mesh)
        return;
    auto it = meshes_.find(mesh);
    if (it != meshes_.end() && --it->second.users == 0)
        meshes_.erase(it);
}

void PhysicsWorld::OnLocalChange(Transform& transform) {
    PhysicsWorld& world = Get();
    for (Collider* c : transform.gameObject().GetComponents<Collider>()) {
        ColliderRuntime* rt = c->runtime_.get();
        if (!rt || !rt->owner || rt->queued || IsOnBodyObject(*c))
            continue;
        rt->queued = true;
        world.moved_.emplace_back(c);
    }
    const uint32_t id = transform.GetInstanceID();
    if (!world.chainUsers_.count(id))
        return;
    // Once per transform: from now on it anchors the pieces below it.
    world.movers_.insert(id);
    for (Collider* c : world.colliders_) {
        ColliderRuntime& rt = *c->runtime_;
        if (rt.queued ||
            std::none_of(rt.chain.begin(), rt.chain.end(),
                         [id](const Ref<Transform>& t) { return t.id().serial == id; }))
            continue;
        rt.queued = true;
        world.moved_.emplace_back(c);
    }
}

// A collider on the object of its body moves with the body's pose, not by its own.
bool PhysicsWorld::IsOnBodyObject(const Collider& collider) {
    const Compound* owner = collider.runtime_->owner;
    return owner->kind == Compound::Kind::Body &&
           &owner->body->gameObject() == &collider.gameObject();
}

// Watched while a collider of the object is placed by its local pose.
void PhysicsWorld::UpdateWatch(Transform& transform) {
    bool watched = chainUsers_.count(transform.GetInstanceID()) > 0;
    for (Collider* c : transform.gameObject().GetComponents<Collider>()) {
        const ColliderRuntime* rt = c->runtime_.get();
        watched = watched || (rt && rt->owner && !IsOnBodyObject(*c));
    }
    transform.SetWatched(watched);
}

// ---- still colliders, grouped by parent --------------------------------------------

Transform* PhysicsWorld::AnchorFor(const Transform& transform) const {
    Transform* anchor = nullptr;
    for (Transform* a = transform.parent(); a; a = a->parent()) {
        anchor = a;
        if (movers_.count(a->GetInstanceID()))
            break;
    }
    return anchor;
}

void PhysicsWorld::ComposePose(const Transform& transform, const std::vector<Ref<Transform>>& chain,
                               Vector3& position, Quaternion& rotation, Vector3& scale) {
    position = transform.localPosition();
    rotation = transform.localRotation();
    scale = transform.localScale();
    for (const Ref<Transform>& link : chain) {
        const Transform& t = *link;
        position = t.localPosition() + t.localRotation() * (t.localScale() * position);
        rotation = t.localRotation() * rotation;
        scale = t.localScale() * scale;
    }
}

bool PhysicsWorld::ChainChanged(const Collider& collider) const {
    const ColliderRuntime& rt = *collider.runtime_;
    const Transform* anchor = AnchorFor(collider.transform());
    if ((anchor ? anchor->GetInstanceID() : 0) != rt.owner->anchorId)
        return true;
    size_t i = 0;
    for (const Transform* t = collider.transform().parent(); t != anchor; t = t->parent(), ++i) {
        if (i >= rt.chain.size() || rt.chain[i].get() != t)
            return true;
    }
    return i != rt.chain.size();
}

void PhysicsWorld::SetChain(Collider& collider, std::vector<Ref<Transform>> chain) {
    ColliderRuntime& rt = *collider.runtime_;
    for (const Ref<Transform>& link : rt.chain) {
        auto it = chainUsers_.find(link.id().serial);
        if (it != chainUsers_.end() && --it->second == 0) {
            chainUsers_.erase(it);
            if (Transform* t = link.get())
                UpdateWatch(*t);
        }
    }
    rt.chain = std::move(chain);
    for (const Ref<Transform>& link : rt.chain) {
        ++chainUsers_[link.id().serial];
        link->SetWatched(true);
    }
}

Compound& PhysicsWorld::GroupFor(Transform* parent, bool trigger) {
    const uint32_t anchorId = parent ? parent->GetInstanceID() : 0;
    const uint64_t key = GroupKey(anchorId, trigger);
    auto& slot = groups_[key];
    if (slot)
        return *slot;
    slot = std::make_unique<Compound>();
    Compound& group = *slot;
    group.kind = trigger ? Compound::Kind::Trigger : Compound::Kind::Solid;
    group.key = key;
    group.anchor = parent;
    group.anchorId = anchorId;
    group.compound = std::make_unique<btCompoundShape>(true);
    group.object = std::make_unique<btCollisionObject>();
    group.object->setCollisionShape(group.compound.get());
    group.object->setUserPointer(&group);
    int flags =
        btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    group.object->setCollisionFlags(flags);
    if (parent) {
        group.object->setWorldTransform(ToBt(parent->position(), parent->rotation()));
        group.anchorVersion = parent->version();
        group.anchorScale = parent->lossyScale();
    }
    if (trigger) {
        world_->addCollisionObject(group.object.get(), kTriggerGroup,
                                   kDynamicGroup | kKinematicGroup);
    } else {
        world_->addCollisionObject(group.object.get(), kSolidGroup, kDynamicGroup);
    }
    return group;
}

void PhysicsWorld::AddToGroup(Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    Transform& t = collider.transform();
    Transform* anchor = AnchorFor(t);
    std::vector<Ref<Transform>> chain;
    for (Transform* link = t.parent(); link != anchor; link = link->parent())
        chain.emplace_back(link);
    SetChain(collider, std::move(chain));
    Compound& group = GroupFor(anchor, collider.isTrigger());
    rt.owner = &group;
    rt.child = int(group.members.size());
    group.members.push_back(&collider);
    ComposePose(t, rt.chain, rt.localPosition, rt.localRotation, rt.localScale);
    t.SetWatched(true);
    ScaleShape(rt.shape, group.anchorScale * rt.localScale);
    const Vector3 position = group.anchorScale * rt.localPosition;
    const btTransform pose =
        ToBt(position + rt.localRotation * rt.shape.offset(), rt.localRotation);
    group.compound->addChildShape(pose, rt.shape.shape.get());
    world_->updateSingleAabb(group.object.get());
}

void PhysicsWorld::RemoveFromGroup(Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    Compound& group = *rt.owner;
    // Bullet moves the last child into the freed slot; the member list mirrors it.
    group.compound->removeChildShapeByIndex(rt.child);
    Collider* last = group.members.back();
    group.members[size_t(rt.child)] = last;
    group.members.pop_back();
    if (last != &collider)
        last->runtime_->child = rt.child;
    rt.owner = nullptr;
    SetChain(collider, {});
    UpdateWatch(collider.transform());
    if (group.members.empty()) {
        world_->removeCollisionObject(group.object.get());
        groups_.erase(group.key);
        return;
    }
    group.aabbDirty = true;
}

void PhysicsWorld::SetChildPose(Compound& group, Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    const Vector3 scale = group.anchorScale * rt.localScale;
    if (scale != rt.shape.scale)
        ScaleShape(rt.shape, scale);
    const Vector3 position = group.anchorScale * rt.localPosition;
    const btTransform pose =
        ToBt(position + rt.localRotation * rt.shape.offset(), rt.localRotation);
    group.compound->updateChildTransform(rt.child, pose, false);
    group.aabbDirty = true;
}

// ---- the step -----------------------------------------------------------------------

void PhysicsWorld::Step() {
    const float dt = Time::fixedDeltaTime();
    SyncMeshes();
    SyncGroups();
    SyncMoved();
    for (auto& [key, group] : groups_) {
        if (!group->aabbDirty)
            continue;
        group->compound->recalculateLocalAabb();
        group->aabbDirty = false;
    }
    PrepareBodies(dt);
    world_->stepSimulation(dt, 0);
    WriteBackBodies();
    std::vector<BeganContact> began;
    CollectContacts(began);
    DispatchContacts(began);
}

void PhysicsWorld::SyncMeshes() {
    std::vector<const Mesh*> edited;
    for (auto& [mesh, use] : meshes_) {
        if (mesh->version() == use.version)
            continue;
        use.version = mesh->version();
        edited.push_back(mesh);
    }
    if (edited.empty())
        return;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (std::find(edited.begin(), edited.end(), c.runtime_->trackedMesh) == edited.end())
            continue;
        Detach(c);
        Place(c);
    }
}

void PhysicsWorld::SyncGroups() {
    for (auto& [key, group] : groups_) {
        Transform* anchor = group->anchor.get();
        if (!anchor) {
            // The parent's Transform was replaced: its children find their new group.
            if (group->anchorId != 0)
                for (Collider* member : group->members)
                    OnLocalChange(member->transform());
            continue;
        }
        if (anchor->version() == group->anchorVersion)
            continue;
        group->anchorVersion = anchor->version();
        group->object->setWorldTransform(ToBt(anchor->position(), anchor->rotation()));
        const Vector3 scale = anchor->lossyScale();
        if (scale == group->anchorScale)
            continue;
        group->anchorScale = scale;
        for (Collider* member : group->members)
            SetChildPose(*group, *member);
    }
}

void PhysicsWorld::SyncMoved() {
    // By index: regrouping may queue nothing new, but a hook of another module might.
    for (size_t i = 0; i < moved_.size(); ++i) {
        Collider* c = moved_[i].get();
        if (!c || !c->runtime_)
            continue;
        ColliderRuntime& rt = *c->runtime_;
        rt.queued = false;
        if (!rt.owner)
            continue;
        if (rt.owner->kind != Compound::Kind::Body) {
            SyncGroupMember(*c);
        } else if (CarrierOf(*c) == rt.owner->body) {
            RebuildBody(*rt.owner->body);
        } else {
            Detach(*c);
            Place(*c);
        }
    }
    moved_.clear();
}

void PhysicsWorld::SyncGroupMember(Collider& collider) {
    if (ChainChanged(collider)) {
        // A new parent or anchor; a new parent may also bring a body that now carries it.
        RemoveFromGroup(collider);
        Place(collider);
        return;
    }
    ColliderRuntime& rt = *collider.runtime_;
    Vector3 position, scale;
    Quaternion rotation;
    ComposePose(collider.transform(), rt.chain, position, rotation, scale);
    if (position == rt.localPosition && rotation == rt.localRotation && scale == rt.localScale)
        return;
    rt.localPosition = position;
    rt.localRotation = rotation;
    rt.localScale = scale;
    SetChildPose(*rt.owner, collider);
}

}  // namespace engine::detail
