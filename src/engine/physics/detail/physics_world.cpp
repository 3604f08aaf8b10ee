#include "engine/physics/detail/physics_world.h"

#include <algorithm>

#include "engine/core/detail/recycling_heap.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mesh.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/group_shape.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Set while the program loads, before Bullet's first block: pieces that regroup in play reuse
// the tree nodes, proxies and arrays of the groups before them.
const bool kBulletHeap = [] {
    btAlignedAllocSetCustom(RecycledAllocate, RecycledFree);
    return true;
}();
// Motion clamping alone: predictive contacts carry no collider of ours and no bounce, and
// the clamped body meets the surface in the next step with its full speed.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// The solver grows its working arrays to each new high of contacts in a step; room for a
// busy step (a broken layer landing at once) from the start keeps play from allocating.
class Solver : public btSequentialImpulseConstraintSolver {
public:
    Solver() {
        constexpr int kRoom = 256;
        m_tmpSolverBodyPool.reserve(kRoom);
        m_tmpSolverContactConstraintPool.reserve(kRoom);
        m_tmpSolverContactFrictionConstraintPool.reserve(kRoom);
        m_tmpSolverContactRollingFrictionConstraintPool.reserve(kRoom);
        m_orderTmpConstraintPool.reserve(kRoom);
        m_orderFrictionConstraintPool.reserve(kRoom);
    }
};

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
    PrimeSpares();
    World::Get().AddPhaseHook(FramePhase::FixedStep, [this] { Step(); });
    Transform::SetLocalChangeHook(&PhysicsWorld::OnLocalChange);
    World::AddResetHook([this] { Reset(); });
}

// Room for the groups, chains, moves and contacts of the most pieces in flight at once (a
// broken layer of the longest towers), so play never grows these containers.
void PhysicsWorld::PrimeSpares() {
    constexpr size_t kPrimed = 256;
    touching_.reserve(kPrimed);
    touchingNow_.reserve(kPrimed);
    pairsSeen_.reserve(kPrimed);
    began_.reserve(kPrimed);
    groupSpares_.Prime(groups_, kPrimed, [] { return std::make_unique<Compound>(); });
    openChunkSpares_.Prime(openChunk_, kPrimed);
    chainUserSpares_.Prime(chainUsers_, kPrimed);
    chainMoveSpares_.Prime(chainMoves_, kPrimed);
    moverSpares_.Prime(movers_, kPrimed);
    anchorGroupSpares_.Prime(anchorGroups_, kPrimed);
}

void PhysicsWorld::CreateWorld() {
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<Solver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get());
    world_->setGravity(ToBt(gravity_));
    InstallContactCallbacks();
}

void PhysicsWorld::Reset() {
    // Every collider and body left the world when its object was destroyed; what is left
    // belongs to the old world and is dropped with it.
    for (auto& [key, group] : groups_)
        world_->removeCollisionObject(group->object.get());
    for (Rigidbody* b : bodies_)
        world_->removeRigidBody(BulletBody(*b));
    for (Collider* c : colliders_)
        c->runtime_.reset();
    for (Rigidbody* b : bodies_)
        b->runtime_.reset();
    colliders_.clear();
    bodies_.clear();
    groups_.clear();
    openChunk_.clear();
    moved_.clear();
    meshes_.clear();
    chainUsers_.clear();
    chainMoves_.clear();
    movers_.clear();
    anchorGroups_.clear();
    leftAnchors_.clear();
    steps_ = 0;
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
    // Tracked even if placing fails, so a later edit of a rejected mesh makes SyncMeshes try
    // again.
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
    // Swap removal: taking A out of [A, B, C] moves C to slot 0 and updates its listIndex, leaving
    // [C, B]. The last element is just assigned to itself.
    colliders_[index] = colliders_.back();
    colliders_[index]->runtime_->listIndex = index;
    colliders_.pop_back();
    collider.runtime_.reset();
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    const ColliderShape request = collider.shape();
    Rigidbody* body = CarrierOf(collider);
    if (body && !collider.isTrigger()) {
        RebuildBody(*body);
        return;
    }
    std::string error;
    std::shared_ptr<const MeshTree> tree;
    if (request.kind == ColliderShape::Kind::Mesh && request.mesh && !request.convex)
        tree = SharedTree(*request.mesh);
    rt.shape = BuildShape(request, false, error, std::move(tree));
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
        // The shape is dropped only after the rebuild, since until then the body may still point
        // at it.
        RebuildBody(*body, &collider);
        rt.owner = nullptr;
        rt.shape = {};
        UpdateWatch(collider.transform());
        return;
    }
    RemoveFromGroup(collider);
}

void PhysicsWorld::ReportRejected(const Collider& collider, const std::string& reason) const {
    const ColliderShape request = collider.shape();
    const std::string meshName = request.mesh ? request.mesh->name : std::string();
    Log::Error(collider.TypeName() + " on '" + collider.gameObject().name + "' ignored: mesh '" +
               meshName + "' " + reason);
}

void PhysicsWorld::TrackMesh(Collider& collider) {
    const Mesh* mesh = collider.shape().mesh;
    collider.runtime_->trackedMesh = mesh;
    if (!mesh)
        return;
    MeshUse& use = meshes_[mesh];
    // Only the first user records the version. If the mesh goes from version 3 to 4 and a second
    // collider joins before the next step, 3 stays stored and SyncMeshes still rebuilds the first
    // one.
    if (use.users++ == 0)
        use.version = mesh->version();
}

std::shared_ptr<const MeshTree> PhysicsWorld::SharedTree(const Mesh& mesh) {
    const auto it = meshes_.find(&mesh);
    if (it == meshes_.end())
        return nullptr;
    MeshUse& use = it->second;
    if (!use.tree) {
        std::string error;  // reported by the collider's own build
        use.tree = BuildMeshTree(mesh, error);
    }
    return use.tree;
}

void PhysicsWorld::UntrackMesh(Collider& collider) {
    // Uses the remembered mesh, as the collider's shape may name another one by now.
    const Mesh* mesh = std::exchange(collider.runtime_->trackedMesh, nullptr);
    if (!mesh)
        return;
    auto it = meshes_.find(mesh);
    if (it != meshes_.end() && --it->second.users == 0)
        meshes_.erase(it);
}

// ---- the step -----------------------------------------------------------------------

void PhysicsWorld::Step() {
    const float dt = Time::fixedDeltaTime();
    ++steps_;
    SyncMeshes();
    SyncGroups();
    SyncMoved();
    for (auto& [key, group] : groups_) {
        static_cast<GroupShape&>(*group->compound).PrepareStep();
        if (!group->aabbDirty)
            continue;
        group->compound->recalculateLocalAabb();
        group->aabbDirty = false;
    }
    PrepareBodies(dt);
    world_->stepSimulation(dt, 0);
    WriteBackBodies();
    CollectContacts();
    DispatchContacts();
}

void PhysicsWorld::SyncMeshes() {
    std::vector<const Mesh*> edited;
    for (auto& [mesh, use] : meshes_) {
        if (mesh->version() == use.version)
            continue;
        use.version = mesh->version();
        use.tree.reset();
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

}  // namespace engine::detail
