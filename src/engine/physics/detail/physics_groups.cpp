// Still colliders: grouping under anchors, watching the transforms they depend on, and
// re-posing pieces whose own pose changed.
#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/group_shape.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// Pieces per Bullet object of a group: a body touching a compound visits every child of it
// each step, so a tower's thousands of pieces go into several objects of this size, one
// after another in the order they arrive (a platform's pieces together).
constexpr size_t kGroupChunk = 256;

uint64_t GroupKey(uint32_t anchorId, bool trigger, uint32_t chunk) {
    return (uint64_t(anchorId) << 32) | (uint64_t(chunk) << 1) | (trigger ? 1 : 0);
}

// The key of a group's first chunk: the chunk bits (1 to 31) cleared.
uint64_t FirstChunkKey(uint64_t key) {
    return key & ~(uint64_t(INT32_MAX) << 1);
}

}  // namespace

void PhysicsWorld::OnLocalChange(Transform& transform) {
    PhysicsWorld& world = Get();
    transform.gameObject().ForEachComponent<Collider>([&world](Collider& c) {
        ColliderRuntime* rt = c.runtime_.get();
        if (!rt || !rt->owner || rt->queued || IsOnBodyObject(c))
            return;
        rt->queued = true;
        world.moved_.emplace_back(c);
    });
    const uint32_t id = transform.GetInstanceID();
    if (!world.chainUsers_.count(id))
        return;
    // Moving in two different steps makes it the anchor of the pieces below it from then
    // on; a one-off move (placing a platform) only re-poses them.
    bool first = false;
    const auto last = world.chainMoveSpares_.Find(world.chainMoves_, id, first);
    if (!first && last->second != world.steps_)
        world.moverSpares_.Insert(world.movers_, id);
    last->second = world.steps_;
    transform.gameObject().GetComponentsInChildren<Collider>(world.chainScratch_);
    for (Collider* c : world.chainScratch_) {
        ColliderRuntime* rt = c->runtime_.get();
        if (!rt || rt->queued ||
            std::none_of(rt->chain.begin(), rt->chain.end(),
                         [id](const Ref<Transform>& t) { return t.id().serial == id; }))
            continue;
        rt->queued = true;
        world.moved_.emplace_back(c);
    }
}

// A collider on the object of its body moves with the body's pose, not by its own.
bool PhysicsWorld::IsOnBodyObject(const Collider& collider) {
    // The caller must have checked that the collider has a runtime and an owner.
    const Compound* owner = collider.runtime_->owner;
    return owner->kind == Compound::Kind::Body &&
           &owner->body->gameObject() == &collider.gameObject();
}

// Watched while a collider of the object is placed by its local pose.
void PhysicsWorld::UpdateWatch(Transform& transform) {
    bool watched = chainUsers_.count(transform.GetInstanceID()) > 0;
    transform.gameObject().ForEachComponent<Collider>([&watched](const Collider& c) {
        const ColliderRuntime* rt = c.runtime_.get();
        watched = watched || (rt && rt->owner && !IsOnBodyObject(c));
    });
    transform.SetWatched(watched);
}

// Returns the nearest mover above the transform, or else its topmost ancestor; null for a root.
// The search starts at the parent, so a collider is never anchored to its own transform.
Transform* PhysicsWorld::AnchorFor(const Transform& transform) const {
    Transform* anchor = nullptr;
    for (Transform* a = transform.parent(); a; a = a->parent()) {
        anchor = a;
        if (movers_.count(a->GetInstanceID()))
            break;
    }
    return anchor;
}

// Applies the chain from the nearest parent outwards and ends in the anchor's space, without the
// anchor's own scale. A local position of (1, 0, 0) under an unturned link at (5, 0, 0) with scale
// 2 gives (7, 0, 0). Every link must be alive.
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
    // Links left over mean that a parent between the collider and its anchor was taken out.
    return i != rt.chain.size();
}

void PhysicsWorld::SetChain(Collider& collider, std::vector<Ref<Transform>>& chain) {
    ColliderRuntime& rt = *collider.runtime_;
    for (const Ref<Transform>& link : rt.chain) {
        auto it = chainUsers_.find(link.id().serial);
        if (it != chainUsers_.end() && --it->second == 0) {
            chainUserSpares_.Erase(chainUsers_, it);
            chainMoveSpares_.Erase(chainMoves_, link.id().serial);
            if (Transform* t = link.get())
                UpdateWatch(*t);
        }
    }
    rt.chain.swap(chain);
    chain.clear();
    for (const Ref<Transform>& link : rt.chain) {
        bool made = false;
        int& users = chainUserSpares_.Find(chainUsers_, link.id().serial, made)->second;
        users = made ? 1 : users + 1;
        link->SetWatched(true);
    }
}

Compound& PhysicsWorld::GroupFor(Transform* parent, bool trigger) {
    const uint32_t anchorId = parent ? parent->GetInstanceID() : 0;
    const uint64_t first = GroupKey(anchorId, trigger, 0);
    bool made = false;
    uint32_t& chunk = openChunkSpares_.Find(openChunk_, first, made)->second;
    if (made)
        chunk = 0;
    for (;; ++chunk) {
        const auto it = groups_.find(GroupKey(anchorId, trigger, chunk));
        if (it == groups_.end())
            break;
        if (it->second->members.size() < kGroupChunk)
            return *it->second;
    }
    const uint64_t key = GroupKey(anchorId, trigger, chunk);
    std::unique_ptr<Compound>& slot = groupSpares_.Find(groups_, key, made)->second;
    if (slot) {
        // A retired group's Compound: its member list keeps its storage.
        std::vector<Collider*> members = std::move(slot->members);
        *slot = Compound{};
        slot->members = std::move(members);
    } else {
        slot = std::make_unique<Compound>();
    }
    int& anchored = anchorGroupSpares_.Find(anchorGroups_, anchorId, made)->second;
    anchored = made ? 1 : anchored + 1;
    Compound& group = *slot;
    group.kind = trigger ? Compound::Kind::Trigger : Compound::Kind::Solid;
    group.key = key;
    group.anchor = parent;
    group.anchorId = anchorId;
    group.compound = std::make_unique<GroupShape>();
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
    chainBuild_.clear();
    for (Transform* link = t.parent(); link != anchor; link = link->parent())
        chainBuild_.emplace_back(link);
    SetChain(collider, chainBuild_);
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
    static_cast<GroupShape&>(*group.compound).AddChild(pose, rt.shape.shape.get());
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
    chainBuild_.clear();
    SetChain(collider, chainBuild_);
    UpdateWatch(collider.transform());
    if (group.members.empty()) {
        world_->removeCollisionObject(group.object.get());
        // The next piece of this anchor looks for room from the first chunk again.
        openChunkSpares_.Erase(openChunk_, FirstChunkKey(group.key));
        RetireGroup(group);
        return;
    }
    group.aabbDirty = true;
}

// Out of the world, its Bullet objects freed; the Compound waits with its map node.
void PhysicsWorld::RetireGroup(Compound& group) {
    const uint32_t anchorId = group.anchorId;
    group.compound.reset();
    group.object.reset();
    group.anchor = {};
    groupSpares_.Erase(groups_, group.key);
    const auto anchored = anchorGroups_.find(anchorId);
    if (anchored != anchorGroups_.end() && --anchored->second == 0) {
        anchorGroupSpares_.Erase(anchorGroups_, anchored);
        leftAnchors_.push_back(anchorId);
    }
}

// A mover whose pieces all left, with no collider below it either, is forgotten, so the
// pieces of every broken layer do not stay listed for the rest of the session. Run after
// the step's moves, when a piece that leaves a group to join another has joined it.
void PhysicsWorld::ForgetStillMovers() {
    for (const uint32_t id : leftAnchors_) {
        if (!anchorGroups_.contains(id) && !chainUsers_.contains(id))
            moverSpares_.Erase(movers_, id);
    }
    leftAnchors_.clear();
}

void PhysicsWorld::SetChildPose(Compound& group, Collider& collider) {
    ColliderRuntime& rt = *collider.runtime_;
    const Vector3 scale = group.anchorScale * rt.localScale;
    if (scale != rt.shape.scale)
        ScaleShape(rt.shape, scale);
    const Vector3 position = group.anchorScale * rt.localPosition;
    const btTransform pose =
        ToBt(position + rt.localRotation * rt.shape.offset(), rt.localRotation);
    // Passing false skips recomputing the compound's box for each child; the dirty flag leaves
    // that for later, once for the whole group.
    group.compound->updateChildTransform(rt.child, pose, false);
    group.aabbDirty = true;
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
        // Moving or turning the anchor costs one transform, however many pieces hang on it. Only a
        // new scale has to touch each member.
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
    ForgetStillMovers();
}

void PhysicsWorld::SyncGroupMember(Collider& collider) {
    if (ChainChanged(collider)) {
        // A new parent or anchor; a new parent may also bring a body that now carries it.
        RemoveFromGroup(collider);
        // Checked after the removal; a trigger never becomes part of a body, so it goes back into
        // a group.
        if (CarrierOf(collider) && !collider.isTrigger())
            Place(collider);
        else
            AddToGroup(collider);
        return;
    }
    ColliderRuntime& rt = *collider.runtime_;
    Vector3 position, scale;
    Quaternion rotation;
    ComposePose(collider.transform(), rt.chain, position, rotation, scale);
    // The composed pose can come out the same after an edit, and then Bullet isn't touched.
    if (position == rt.localPosition && rotation == rt.localRotation && scale == rt.localScale)
        return;
    rt.localPosition = position;
    rt.localRotation = rotation;
    rt.localScale = scale;
    SetChildPose(*rt.owner, collider);
}

}  // namespace engine::detail
