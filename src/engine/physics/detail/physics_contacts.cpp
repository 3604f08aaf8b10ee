// Contact bookkeeping: which collider of a grouped Bullet object a contact touches, the
// combined material, and the enter callbacks.
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {
namespace {

// The child of the object's compound shape that the wrapper chain leads to; 0 when the
// object's shape is not a compound.
int ChildIndex(const btCollisionObjectWrapper* wrap) {
    // Climbs to the outermost wrapper while remembering the one just below it, so a triangle deep
    // inside a child still yields the index of that child.
    const btCollisionObjectWrapper* below = nullptr;
    while (wrap->m_parent) {
        below = wrap;
        wrap = wrap->m_parent;
    }
    return below && wrap->m_shape->isCompound() ? below->m_index : 0;
}

// Bullet calls this as it adds a contact point. The point's indices are overwritten with child
// indices, which CollectContacts reads later, when the wrappers are gone. If either collider is
// unknown, Bullet's own combined friction and restitution stay.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                    const btCollisionObjectWrapper* wrap1, int, int) {
    point.m_index0 = ChildIndex(wrap0);
    point.m_index1 = ChildIndex(wrap1);
    const Collider* a = PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), point.m_index0);
    const Collider* b = PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), point.m_index1);
    if (a && b) {
        point.m_combinedRestitution =
            PhysicMaterial::CombineBounciness(a->effectiveMaterial(), b->effectiveMaterial());
        point.m_combinedFriction =
            PhysicMaterial::CombineFriction(a->effectiveMaterial(), b->effectiveMaterial());
    }
    return true;
}

// The smaller id goes in the high half, so both orders give one key: ids 7 and 3 make (3 << 32) |
// 7 either way.
uint64_t PairKey(const Collider& a, const Collider& b) {
    const uint64_t x = a.GetInstanceID();
    const uint64_t y = b.GetInstanceID();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

bool InWorld(const Collider* c) {
    return c && c->isActiveAndEnabled();
}

template <class Hook>
void SendToObject(GameObject& object, const char* name, Hook hook) {
    // By index: a callback may add components.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (c.isDestroying())
            continue;
        World::Call(c, name, [&] { hook(c); });
    }
}

// The collider's object hears of its contacts, and so does its body's object.
template <class Hook>
void SendToSide(Collider& self, const char* name, Hook hook) {
    GameObject& own = self.gameObject();
    Rigidbody* body = PhysicsWorld::CarrierOf(self);
    SendToObject(own, name, hook);
    // A body on the collider's own object was already reached by the first send, so it isn't told
    // twice.
    if (body && &body->gameObject() != &own && !body->isDestroying())
        SendToObject(body->gameObject(), name, hook);
}

// Two colliders of one body never touch each other.
bool SameBody(const Collider& a, const Collider& b) {
    // Two colliders on one object count as the same body even when no Rigidbody carries them.
    if (&a.gameObject() == &b.gameObject())
        return true;
    const Rigidbody* body = PhysicsWorld::CarrierOf(a);
    return body && body == PhysicsWorld::CarrierOf(b);
}

}  // namespace

void PhysicsWorld::InstallContactCallbacks() {
    gContactAddedCallback = &OnContactAdded;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int child) {
    const auto* owner = static_cast<const Compound*>(object->getUserPointer());
    return owner ? owner->MemberAt(child) : nullptr;
}

// Slots are reused from step to step, and only the first beganCount_ entries belong to the current
// one. The older entries keep the storage of their point lists.
PhysicsWorld::BeganContact& PhysicsWorld::NewContact(Collider& a, Collider& b) {
    if (beganCount_ == began_.size())
        began_.emplace_back().points.reserve(kContactPointRoom);
    BeganContact& contact = began_[beganCount_++];
    contact.a = &a;
    contact.b = &b;
    contact.trigger = a.isTrigger() || b.isTrigger();
    contact.points.clear();
    return contact;
}

// Sorts contact points into pairs that were already touching and pairs that begin now. Only the
// latter get a BeganContact, and the pairs seen replace touching_ at the end, so a pair absent for
// one step begins anew when it returns.
void PhysicsWorld::CollectContacts() {
    beganCount_ = 0;
    pairsSeen_.clear();
    touchingNow_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
            Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
            if (!a || !b)
                continue;
            const uint64_t key = PairKey(*a, *b);
            // The binary search needs touching_ sorted, which the end of this method and
            // ForgetContacts both preserve.
            if (std::binary_search(touching_.begin(), touching_.end(), key)) {
                touchingNow_.push_back(key);
                continue;
            }
            // A step begins few contacts: a list beats a hash map and allocates nothing.
            auto seen = std::find_if(pairsSeen_.begin(), pairsSeen_.end(),
                                     [key](const auto& entry) { return entry.first == key; });
            if (seen == pairsSeen_.end()) {
                // SIZE_MAX marks a pair within one body, so its further points are dropped without
                // another SameBody check.
                const size_t index = SameBody(*a, *b) ? SIZE_MAX : beganCount_;
                if (index != SIZE_MAX)
                    NewContact(*a, *b);
                pairsSeen_.emplace_back(key, index);
                seen = pairsSeen_.end() - 1;
            }
            if (seen->second == SIZE_MAX)
                continue;
            touchingNow_.push_back(key);
            BeganContact& contact = began_[seen->second];
            // Bullet's normal points from its second object towards its first. Another manifold
            // may hold the same pair the other way round, so the sign is flipped there to keep
            // every normal pointing towards contact.a.
            const float towardsA = contact.a.get() == a ? 1.0f : -1.0f;
            const Vector3 at =
                FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.points.push_back(
                {at, FromBt(point.m_normalWorldOnB) * towardsA, nullptr, nullptr});
        }
    }
    // A key is pushed for each point, so a pair with four points appears four times until unique
    // leaves one.
    std::sort(touchingNow_.begin(), touchingNow_.end());
    touchingNow_.erase(std::unique(touchingNow_.begin(), touchingNow_.end()), touchingNow_.end());
    touching_.swap(touchingNow_);
}

// Runs the enter callbacks for the pairs CollectContacts gathered, first for side a, then for side
// b. Both sides are checked again in between, because a callback can disable or destroy either
// collider.
void PhysicsWorld::DispatchContacts() {
    const auto velocityOf = [](Collider& c) {
        Rigidbody* body = CarrierOf(c);
        // A collider without a body counts as standing still.
        return body ? body->runtime_->preStepVelocity : Vector3(0);
    };
    for (size_t i = 0; i < beganCount_; ++i) {
        BeganContact& contact = began_[i];
        Collider* a = contact.a.get();
        Collider* b = contact.b.get();
        // An earlier callback of this step may have disabled or destroyed either side.
        if (!InWorld(a) || !InWorld(b))
            continue;
        if (contact.trigger) {
            SendToSide(*a, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*b); });
            if (!InWorld(a) || !InWorld(b))
                continue;
            SendToSide(*b, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*a); });
            continue;
        }
        pointsForA_.assign(contact.points.begin(), contact.points.end());
        for (ContactPoint& p : pointsForA_) {
            p.thisCollider = a;
            p.otherCollider = b;
        }
        // Copied before side a's list moves into its Collision. Side b then gets the same points
        // with the normal reversed and the colliders swapped.
        pointsForB_.assign(pointsForA_.begin(), pointsForA_.end());
        for (ContactPoint& p : pointsForB_) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
        }
        // The point lists move into the collisions and back, keeping their storage.
        Collision forA{*b, b->gameObject(), b->attachedRigidbody(), velocityOf(*b) - velocityOf(*a),
                       std::move(pointsForA_)};
        SendToSide(*a, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forA); });
        pointsForA_ = std::move(forA.contacts);
        if (!InWorld(a) || !InWorld(b))
            continue;
        // The velocity is the other side's relative to the receiver. If a moves at (3, 0, 0)
        // towards a still b, a receives (-3, 0, 0) and b receives (3, 0, 0).
        Collision forB{*a, a->gameObject(), a->attachedRigidbody(), velocityOf(*a) - velocityOf(*b),
                       std::move(pointsForB_)};
        SendToSide(*b, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forB); });
        pointsForB_ = std::move(forB.contacts);
    }
}

// Drops each pair that has this collider in either half of its key, so a later touch counts as a
// new contact. Erasing keeps the remaining keys in order.
void PhysicsWorld::ForgetContacts(const Collider& collider) {
    const uint64_t id = collider.GetInstanceID();
    std::erase_if(touching_,
                  [id](uint64_t key) { return (key >> 32) == id || (key & 0xffffffffu) == id; });
}

}  // namespace engine::detail
