// A bounded set of clones of one template, lent out instead of cloned and destroyed, so a
// scene left running for hours keeps a flat object count. Idle clones wait inactive under
// the pool's own object. At most `capacity` clones exist: when all are lent, the oldest loan
// is taken back and lent again. A loan comes back when its time is up, when it is returned,
// or as soon as it is no longer active in the hierarchy (its holder was hidden, as a broken
// piece is before it goes); one destroyed with its holder is replaced by a new clone.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

class ObjectPool final : public Component {
public:
    ObjectPool() = default;
    // A pool's loans are its own: a clone of the holder gets no pool.
    ObjectPool(const ObjectPool&) = delete;

    // The pool of `original` in the active scene, made on first use on an object named
    // "Pool <original's name>"; `capacity` (at least 1) is taken from the first call.
    static ObjectPool& Of(GameObject& original, int capacity);

    // An active clone under `parent` (null: the scene root) at the original's local pose,
    // or at a world pose; the original's local scale either way. `seconds` > 0: it comes
    // back after that many game seconds.
    GameObject& Take(Transform* parent, float seconds = 0);
    GameObject& Take(const Vector3& position, const Quaternion& rotation, Transform* parent,
                     float seconds = 0);
    // Takes a loan back now; anything else is left alone.
    void Return(GameObject& item);
    // Makes idle clones until `count` exist (at most the capacity), so lending clones nothing.
    void Fill(int count);

    const GameObject* original() const { return original_.get(); }
    int capacity() const { return capacity_; }
    int lentCount() const { return int(lent_.size()); }
    int idleCount() const { return int(idle_.size()); }

    void LateUpdate() override;

private:
    struct Loan {
        Ref<GameObject> item;
        double dueAt;  // game seconds; negative: no time limit
    };

    GameObject& Lend(Transform* parent, float seconds);
    GameObject* Reclaim();
    void Park(GameObject& item);

    Ref<GameObject> original_;
    int capacity_ = 1;
    std::vector<Loan> lent_;  // oldest first
    std::vector<Ref<GameObject>> idle_;
};

}  // namespace engine
