// The World's destruction path: due destroys at the end of the frame, whole subtrees and
// single components, and the removal of what died.
#include <algorithm>
#include <utility>

#include "engine/core/detail/object_table.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

void World::QueueDestroy(Object& target, float delay) {
    const double dueAt = Time::time() + double(std::max(0.0f, delay));
    earliestDestroy_ = std::min(earliestDestroy_, dueAt);
    if (target.destroySlot_ >= 0) {
        // Queued already: the earlier time holds, and so does its place in the queue.
        double& queued = pendingDestroys_[size_t(target.destroySlot_)].dueAt;
        queued = std::min(queued, dueAt);
        return;
    }
    target.destroySlot_ = int32_t(pendingDestroys_.size());
    pendingDestroys_.push_back({Ref<Object>(target), dueAt});
}

void World::RunDueDestroys() {
    const double now = Time::time();
    // A destroy that lowers the due time of an entry already passed asks for one more pass.
    for (int round = 0; round < 16 && earliestDestroy_ <= now; ++round) {
        if (!RunDestroyPass(now))
            return;
    }
}

bool World::RunDestroyPass(double now) {
    earliestDestroy_ = kNever;
    bool ranAny = false;
    size_t kept = 0;
    // By index: destroys run here may append entries, which this pass reaches too.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        Object* target = pendingDestroys_[i].target.get();
        if (!target)
            continue;
        if (pendingDestroys_[i].dueAt > now) {
            earliestDestroy_ = std::min(earliestDestroy_, pendingDestroys_[i].dueAt);
            target->destroySlot_ = int32_t(kept);
            if (kept != i)
                pendingDestroys_[kept] = pendingDestroys_[i];
            ++kept;
            continue;
        }
        target->destroySlot_ = -1;
        ranAny = true;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            DestroyNow(*go);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*c);
        }
    }
    pendingDestroys_.erase(pendingDestroys_.begin() + std::ptrdiff_t(kept), pendingDestroys_.end());
    return ranAny;
}

void World::ClearDestroyQueue() {
    for (PendingDestroy& entry : pendingDestroys_) {
        if (Object* target = entry.target.get())
            target->destroySlot_ = -1;
    }
    pendingDestroys_.clear();
    earliestDestroy_ = kNever;
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_->children())
        CollectSubtree(child->gameObject(), out);
}

void World::DestroyNow(GameObject& object) {
    if (object.destroyPending_)
        return;
    // The storage of the last subtree, so a destroy allocates no list; a destroy from an
    // OnDestroy finds it taken and makes its own.
    std::vector<GameObject*> subtree = std::exchange(spareSubtree_, {});
    subtree.clear();
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (&c == go->transform_)
                continue;
            OnBecameInactive(c);
        }
    }
    for (GameObject* go : subtree) {
        go->destroyPending_ = true;
        go->activeInHierarchy_ = false;
        deadObjects_.push_back(go);
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.destroying_)
                continue;
            c.destroying_ = true;
            if (c.awoken_)
                Call(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    }
    if (Transform* parent = object.transform_->parent()) {
        std::erase(parent->children_, object.transform_);
        object.transform_->parent_ = nullptr;
    }
    // References read null from here on; memory goes at the end of the frame.
    auto& table = detail::ObjectTable::Get();
    for (GameObject* go : subtree) {
        for (auto& c : go->components_)
            table.Unregister(c->id());
        table.Unregister(go->id());
    }
    anyDead_ = true;
    spareSubtree_ = std::move(subtree);
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroying_)
        return;
    if (component.gameObject_ && &component == component.gameObject_->transform_) {
        Log::Error("Can't destroy the Transform of '" + component.gameObject_->name +
                   "'; destroy the GameObject instead");
        return;
    }
    OnBecameInactive(component);
    component.destroying_ = true;
    if (component.awoken_)
        Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    detail::ObjectTable::Get().Unregister(component.id());
    if (component.gameObject_)
        deadComponentOwners_.push_back(component.gameObject_);
    anyDead_ = true;
}

void World::RemoveDeadObjects() {
    if (!anyDead_)
        return;
    anyDead_ = false;
    DropDeadFromHookLists();
    // Owners that died whole go with their objects, before the lone components.
    std::erase_if(deadComponentOwners_, [](const GameObject* go) { return go->destroyPending_; });
    EraseDeadObjects();
    for (GameObject* owner : deadComponentOwners_) {
        std::erase_if(owner->components_,
                      [](const std::unique_ptr<Component>& c) { return c->destroying_; });
    }
    deadComponentOwners_.clear();
}

void World::EraseDeadObjects() {
    if (deadObjects_.empty())
        return;
    // The list is in creation order, so each dead object is found by a binary search, and
    // one pass from the first closes the gaps in the same order an erase would.
    const auto bySeq = [](const GameObject* a, const GameObject* b) {
        return a->creationSeq_ < b->creationSeq_;
    };
    std::sort(deadObjects_.begin(), deadObjects_.end(), bySeq);
    deadObjects_.erase(std::unique(deadObjects_.begin(), deadObjects_.end()), deadObjects_.end());
    deadIndices_.clear();
    for (const GameObject* dead : deadObjects_) {
        const auto at = std::lower_bound(objects_.begin(), objects_.end(), dead->creationSeq_,
                                         [](const std::unique_ptr<GameObject>& go, uint64_t seq) {
                                             return go->creationSeq_ < seq;
                                         });
        if (at != objects_.end() && at->get() == dead)
            deadIndices_.push_back(size_t(at - objects_.begin()));
    }
    deadObjects_.clear();
    if (deadIndices_.empty())
        return;
    size_t write = deadIndices_.front();
    size_t read = write;
    for (const size_t dead : deadIndices_) {
        while (read < dead)
            objects_[write++] = std::move(objects_[read++]);
        objects_[read++].reset();
    }
    while (read < objects_.size())
        objects_[write++] = std::move(objects_[read++]);
    objects_.resize(write);
}

void World::DestroyAll() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        // Roots are enough because DestroyNow takes the children along. The index loop also
        // reaches objects appended by hooks.
        if (!go.destroyPending_ && !go.transform_->parent())
            DestroyNow(go);
    }
    RemoveDeadObjects();
}

}  // namespace engine
