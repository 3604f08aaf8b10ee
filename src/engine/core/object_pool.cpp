/*
 * Lends out clones of a template and takes them back for reuse. Both Take overloads go through
 * Lend, which moves a clone into lent_; Return and LateUpdate move it back to idle_ through Park.
 * Both lists hold Refs, so a clone destroyed elsewhere reads null and is dropped when its list is
 * next swept.
 */
#include "engine/core/object_pool.h"

#include <algorithm>

#include "engine/core/objects.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Pools of the loaded scenes; a pool destroyed with its scene reads null and is dropped.
std::vector<Ref<ObjectPool>>& Registry() {
    static std::vector<Ref<ObjectPool>> pools;
    return pools;
}

}  // namespace

ObjectPool& ObjectPool::Of(GameObject& original, int capacity) {
    auto& pools = Registry();
    // Dead pools go first, because dereferencing one in the loop below would throw.
    std::erase_if(pools, [](const Ref<ObjectPool>& pool) { return !pool; });
    for (const Ref<ObjectPool>& pool : pools) {
        if (pool->original_.get() == &original)
            return *pool;
    }
    GameObject& holder = GameObject::Create("Pool " + original.name);
    ObjectPool& pool = holder.AddComponent<ObjectPool>();
    pool.original_ = &original;
    // At least 1, so Lend has a loan to take back when it can neither reuse nor clone.
    pool.capacity_ = std::max(1, capacity);
    // Lists at their full size from the start, so lending never grows them.
    pool.lent_.reserve(size_t(pool.capacity_));
    pool.idle_.reserve(size_t(pool.capacity_));
    pools.emplace_back(&pool);
    return pool;
}

GameObject& ObjectPool::Take(Transform* parent, float seconds) {
    GameObject& item = Lend(parent, seconds);
    const Transform& pose = original_->transform();
    item.transform().SetLocalPosition(pose.localPosition());
    item.transform().SetLocalRotation(pose.localRotation());
    // Activated only once the pose is set, so the item is never active at its previous place.
    item.SetActive(true);
    return item;
}

GameObject& ObjectPool::Take(const Vector3& position, const Quaternion& rotation, Transform* parent,
                             float seconds) {
    GameObject& item = Lend(parent, seconds);
    item.transform().SetPositionAndRotation(position, rotation);
    item.SetActive(true);
    return item;
}

// Tries an idle clone, then a new one, then the oldest loan. With capacity 2 and loans A, B, the
// next call reuses A and leaves the order B, A. The item comes back inactive; Take poses and
// activates it.
GameObject& ObjectPool::Lend(Transform* parent, float seconds) {
    std::erase_if(lent_, [](const Loan& loan) { return !loan.item; });
    GameObject* item = Reclaim();
    // Reclaim returned null, so idle_ is empty and lent_ alone counts the living clones.
    if (!item && int(lent_.size()) < capacity_)
        item = &Instantiate(*original_, &transform());
    if (!item) {
        item = lent_.front().item.get();
        lent_.erase(lent_.begin());
    }
    // Inactive while it moves, so a reused loan starts over when it is shown again.
    item->SetActive(false);
    // Grows a full child list by the pool's whole capacity at once, rather than a little at each
    // loan.
    if (parent && parent->children().size() == parent->children().capacity())
        parent->ReserveChildren(parent->children().size() + size_t(capacity_));
    item->transform().SetParent(parent, false);
    // Undoes any scaling left by the previous borrower.
    item->transform().SetLocalScale(original_->transform().localScale());
    lent_.push_back({Ref<GameObject>(*item), seconds > 0 ? Time::time() + double(seconds) : -1});
    return *item;
}

GameObject* ObjectPool::Reclaim() {
    while (!idle_.empty()) {
        GameObject* item = idle_.back().get();
        idle_.pop_back();
        if (item)
            return item;
    }
    return nullptr;
}

void ObjectPool::Return(GameObject& item) {
    auto loan = std::find_if(lent_.begin(), lent_.end(),
                             [&item](const Loan& l) { return l.item.get() == &item; });
    if (loan == lent_.end())
        return;
    // Off the loan list before parking, so an item is never both lent and idle; a second Return
    // finds no loan and does nothing.
    lent_.erase(loan);
    Park(item);
}

void ObjectPool::Fill(int count) {
    std::erase_if(lent_, [](const Loan& loan) { return !loan.item; });
    std::erase_if(idle_, [](const Ref<GameObject>& item) { return !item; });
    // Lent clones count too: with 3 lent and 2 idle, Fill(8) makes 3, capacity permitting. A
    // smaller count removes none.
    for (int made = lentCount() + idleCount(); made < std::min(count, capacity_); ++made)
        Park(Instantiate(*original_, &transform()));
}

void ObjectPool::Park(GameObject& item) {
    item.SetActive(false);
    item.transform().SetParent(&transform(), false);
    idle_.emplace_back(item);
}

void ObjectPool::LateUpdate() {
    const double now = Time::time();
    for (size_t i = 0; i < lent_.size();) {
        GameObject* item = lent_[i].item.get();
        const bool due = lent_[i].dueAt >= 0 && now >= lent_[i].dueAt;
        if (item && !due && item->activeInHierarchy()) {
            ++i;
            continue;
        }
        // The next loan shifts into position i, so i stays where it is.
        lent_.erase(lent_.begin() + std::ptrdiff_t(i));
        if (item)
            Park(*item);
    }
}

}  // namespace engine
