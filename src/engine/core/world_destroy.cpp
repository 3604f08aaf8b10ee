// The World's destruction path: due destroys at the end of the frame, whole subtrees and
// single components, and the removal of what died.
#include <algorithm>

#include "engine/core/detail/object_table.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

void World::QueueDestroy(Object& target, float delay) {
    pendingDestroys_.push_back({Ref<Object>(target), Time::time() + double(std::max(0.0f, delay))});
}

void World::RunDueDestroys() {
    // Destroy hooks may queue more destroys; those due now run in this frame too.
    for (int round = 0; round < 16; ++round) {
        std::vector<PendingDestroy> due;
        const double now = Time::time();
        for (auto it = pendingDestroys_.begin(); it != pendingDestroys_.end();) {
            if (it->dueAt <= now) {
                due.push_back(std::move(*it));
                it = pendingDestroys_.erase(it);
            } else {
                ++it;
            }
        }
        if (due.empty())
            return;
        for (PendingDestroy& entry : due) {
            Object* target = entry.target.get();
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform_->children())
        CollectSubtree(child->gameObject(), out);
}

void World::DestroyNow(GameObject& object) {
    if (object.destroyPending_)
        return;
    std::vector<GameObject*> subtree;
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
    anyDead_ = true;
}

void World::RemoveDeadObjects() {
    if (!anyDead_)
        return;
    anyDead_ = false;
    DropDeadFromHookLists();
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& go) { return go->destroyPending_; });
    for (auto& go : objects_) {
        std::erase_if(go->components_,
                      [](const std::unique_ptr<Component>& c) { return c->destroying_; });
    }
}

void World::DestroyAll() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        if (!go.destroyPending_ && !go.transform_->parent())
            DestroyNow(go);
    }
    RemoveDeadObjects();
}

}  // namespace engine
