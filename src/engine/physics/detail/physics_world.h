// The Bullet world behind the physics components. Internal to engine/physics.
//
// Still colliders are grouped into Bullet objects per anchor (a few hundred pieces each),
// carrying a compound shape of the pieces. The anchor is the lowest ancestor seen moving on
// its own (else the root of the hierarchy): when it turns, one pose per object moves every
// piece under it. The transforms between
// a piece and its anchor are watched; one that moves in two different steps becomes an
// anchor itself.
// A body is one Bullet rigid body with the shapes of the colliders it carries.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/detail/node_spares.h"
#include "engine/physics/detail/shapes.h"
#include "engine/physics/physics.h"

namespace engine {
class Mesh;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// Broadphase groups: still solids meet dynamic bodies only, triggers meet moving bodies.
inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kSolidGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
inline constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
// Points one new contact keeps room for: a pair's manifolds hold four each.
inline constexpr size_t kContactPointRoom = 16;

struct Compound;

struct ColliderRuntime {
    Compound* owner = nullptr;  // null while rejected
    int child = 0;              // index in the owner's shape
    size_t listIndex = 0;
    BuiltShape shape;
    const Mesh* trackedMesh = nullptr;  // the mesh it is built from, watched for edits
    std::vector<Ref<Transform>> chain;  // still collider: its ancestors below the group's anchor
    bool queued = false;                // listed among the moved colliders
    // The pose last synced: relative to the group's anchor (before the anchor's scale), or
    // for a body's collider, within the body.
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
};

struct BodyRuntime {
    std::unique_ptr<Compound> compound;
    size_t listIndex = 0;
    uint64_t syncedVersion = 0;  // Transform version after the last write-back
    Vector3 scale{1, 1, 1};      // lossy scale the shapes were built for
    Vector3 preStepVelocity{0, 0, 0};
};

// One Bullet object: a body, or the still solid or trigger colliders under one parent.
struct Compound {
    enum class Kind { Body, Solid, Trigger };
    Kind kind = Kind::Solid;
    std::unique_ptr<btCompoundShape> compound;  // null when a body holds one shape directly
    std::unique_ptr<btCollisionObject> object;
    std::vector<Collider*> members;  // by child index
    Rigidbody* body = nullptr;
    uint64_t key = 0;
    Ref<Transform> anchor;  // the parent; null for colliders on root objects
    uint32_t anchorId = 0;
    uint64_t anchorVersion = 0;
    Vector3 anchorScale{1, 1, 1};
    bool aabbDirty = false;

    Collider* MemberAt(int index) const;
    btTransform ChildWorldTransform(int index) const;
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // `leaving`: a collider on the body's object that is on its way out.
    void RebuildBody(Rigidbody& body, const Collider* leaving = nullptr);
    void CollectMembers(Rigidbody& body, Compound& compound, const Collider* leaving);
    static btCollisionShape* BodyShape(Compound& compound, const Transform& bodyTransform);
    void ApplyBodySettings(Rigidbody& body);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    Bounds BoundsOf(const Collider& collider) const;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 RaycastHit& hit) const;

    // One fixed step: sync, simulate, write back, callbacks. The FixedStep hook runs it;
    // public for the benchmark.
    void Step();

    static btRigidBody* BulletBody(const Rigidbody& body);
    // The nearest body in the world on the collider's object or above it.
    static Rigidbody* CarrierOf(const Collider& collider);
    static Collider* ColliderOf(const btCollisionObject* object, int child);

private:
    struct BeganContact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        std::vector<ContactPoint> points;  // normals towards a
    };

    PhysicsWorld();
    static void InstallContactCallbacks();
    void CreateWorld();
    void Reset();

    void Place(Collider& collider);
    void Detach(Collider& collider);
    void AddToGroup(Collider& collider);
    void RemoveFromGroup(Collider& collider);
    Compound& GroupFor(Transform* anchor, bool trigger);
    Transform* AnchorFor(const Transform& transform) const;
    // The pose relative to the anchor, composed from the local poses up the chain.
    static void ComposePose(const Transform& transform, const std::vector<Ref<Transform>>& chain,
                            Vector3& position, Quaternion& rotation, Vector3& scale);
    bool ChainChanged(const Collider& collider) const;
    // Swaps `chain` in as the collider's chain; `chain` is left empty with the old storage.
    void SetChain(Collider& collider, std::vector<Ref<Transform>>& chain);
    void RetireGroup(Compound& group);
    void ForgetStillMovers();
    void SetChildPose(Compound& group, Collider& collider);
    void ReportRejected(const Collider& collider, const std::string& reason) const;

    static void OnLocalChange(Transform& transform);
    void TrackMesh(Collider& collider);
    void UntrackMesh(Collider& collider);
    void UpdateWatch(Transform& transform);
    static bool IsOnBodyObject(const Collider& collider);

    void SyncMeshes();
    void SyncGroups();
    void PrimeSpares();
    void SyncMoved();
    void SyncGroupMember(Collider& collider);
    void PrepareBodies(float dt);
    void WriteBackBodies();

    // Into `began_`, whose storage (and its points') is kept from step to step.
    void CollectContacts();
    void DispatchContacts();
    BeganContact& NewContact(Collider& a, Collider& b);
    void ForgetContacts(const Collider& collider);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::unordered_map<uint64_t, std::unique_ptr<Compound>> groups_;
    std::unordered_map<uint64_t, uint32_t> openChunk_;  // per group: the chunk being filled
    std::vector<Ref<Collider>> moved_;     // still colliders whose own local pose changed
    std::vector<Collider*> chainScratch_;  // the colliders under a moved link, kept for its storage
    struct MeshUse {
        uint64_t version = 0;
        int users = 0;
        std::shared_ptr<const MeshTree> tree;  // built for `version`, on first need
    };
    // The tree every still collider of `mesh` shares; null when it cannot be built.
    std::shared_ptr<const MeshTree> SharedTree(const Mesh& mesh);
    std::unordered_map<const Mesh*, MeshUse> meshes_;
    std::unordered_map<uint32_t, int> chainUsers_;       // transform id -> colliders below it
    std::unordered_map<uint32_t, uint64_t> chainMoves_;  // transform id -> step of its last move
    std::unordered_set<uint32_t> movers_;  // transforms seen moving on their own in two steps
    std::unordered_map<uint32_t, int> anchorGroups_;  // transform id -> groups anchored at it
    // Anchors whose last group went: no longer movers once nothing below them is placed.
    std::vector<uint32_t> leftAnchors_;
    std::vector<Ref<Transform>> chainBuild_;     // a chain being built, kept for its storage
    NodeSpares<decltype(groups_)> groupSpares_;  // with their Compounds, kept for reuse
    NodeSpares<decltype(openChunk_)> openChunkSpares_;
    NodeSpares<decltype(chainUsers_)> chainUserSpares_;
    NodeSpares<decltype(chainMoves_)> chainMoveSpares_;
    NodeSpares<decltype(movers_)> moverSpares_;
    NodeSpares<decltype(anchorGroups_)> anchorGroupSpares_;
    uint64_t steps_ = 0;
    std::vector<uint64_t> touching_;  // collider pairs in contact after the last step, sorted
    std::vector<uint64_t> touchingNow_;
    std::vector<BeganContact> began_;  // the first `beganCount_` are this step's
    size_t beganCount_ = 0;
    std::vector<std::pair<uint64_t, size_t>> pairsSeen_;  // this step: pair -> began index
    std::vector<ContactPoint> pointsForA_, pointsForB_;
    Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine::detail
