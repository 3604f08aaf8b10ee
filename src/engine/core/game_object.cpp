/*
 * Builds scene objects, finds them by name or tag, and keeps their active state in step with the
 * hierarchy. A change of active flag or parent ends in RefreshActiveInHierarchy, which tells the
 * World about each affected component and then descends to the children. Components enter through
 * Attach, except the transform, which the constructor creates and ReplaceTransform swaps. Hooks
 * may call back into the object during these walks, so the loops that run them go by index.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// The transform goes in first and stays at components_[0], the slot ReplaceTransform overwrites.
GameObject::GameObject(std::string objectName, Scene* scene) : Object(std::move(objectName)) {
    scene_ = scene;
    auto transform = std::make_unique<Transform>();
    ComponentAccess::Setup<Transform>(*transform);
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Get();
    Scene& scene = parent ? parent->gameObject().scene() : world.activeScene();
    GameObject& object = world.NewObject(std::move(name), scene);
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

// The active flag is cleared directly, so no component is told of a change; from then on
// isTemplate_ keeps every refresh at inactive.
GameObject& GameObject::CreateTemplate(std::string name) {
    GameObject& object = World::Get().NewObject(std::move(name), World::Get().activeScene());
    object.isTemplate_ = true;
    object.activeInHierarchy_ = false;
    return object;
}

// A plain name matches at any depth. For "a/b/c" the object "a" must be a root, and "b/c" is
// looked up from its transform; if that fails or the result is inactive, the search goes on to the
// next root named "a".
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    World::Get().ForEachSceneObject(false, false, [&](GameObject& go) {
        if (found || go.name != first)
            return;
        if (slash == std::string_view::npos) {
            found = &go;
        } else if (!go.transform().parent()) {
            Transform* t = go.transform().Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy())
                found = &t->gameObject();
        }
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Get().ForEachSceneObject(false, false, [&](GameObject& go) {
        if (!found && go.tag_ == tag)
            found = &go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    World::Get().ForEachSceneObject(false, false, [&](GameObject& go) {
        if (go.tag_ == tag)
            result.push_back(&go);
    });
    return result;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy_ : true);
}

// When the result does not change, the walk stops here: the children depend on this object only
// through that result.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool nowActive = !isTemplate_ && !destroyPending_ && parentActive && activeSelf_;
    if (nowActive == activeInHierarchy_)
        return;
    activeInHierarchy_ = nowActive;
    // Comes before the components are told, so the pose notification precedes their hooks.
    if (nowActive && transform_->notifiesPoseChange_)
        transform_->OnPoseChanged();
    World& world = World::Get();
    // By index: a hook may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (&c == transform_ || c.destroying_)
            continue;
        if (nowActive) {
            world.OnBecameActive(c);
        } else {
            world.OnBecameInactive(c);
        }
        // A hook may have switched this object again; the latest state wins.
        if (activeInHierarchy_ != nowActive)
            return;
    }
    // The children as they were, on one stack shared by the nested calls: a hook may move them.
    static std::vector<Transform*> stack;
    // Positions rather than iterators, because a nested call may grow the vector and move its
    // storage. Each call works on its own range from begin to end and cuts the stack back to begin
    // when done.
    const size_t begin = stack.size();
    stack.insert(stack.end(), transform_->children().begin(), transform_->children().end());
    const size_t end = stack.size();
    for (size_t i = begin; i < end; ++i)
        stack[i]->gameObject().RefreshActiveInHierarchy(nowActive);
    stack.resize(begin);
}

void GameObject::OnParentChanged() {
    Transform* parent = transform_->parent();
    if (parent) {
        GameObject& p = parent->gameObject();
        // Must precede the refresh, which reads isTemplate_: an object moved under a template has
        // to come out inactive. An object that loses its parent keeps its scene and template flag.
        SetSceneRecursive(p.scene_, p.isTemplate_);
        RefreshActiveInHierarchy(p.activeInHierarchy_);
    } else {
        RefreshActiveInHierarchy(true);
    }
}

void GameObject::SetSceneRecursive(Scene* scene, bool isTemplate) {
    scene_ = scene;
    isTemplate_ = isTemplate;
    for (Transform* child : transform_->children()) {
        child->gameObject().SetSceneRecursive(scene, isTemplate);
    }
}

// The owner is set and the component stored before the World hears of it, so a hook can already
// reach its object and siblings. On an inactive object the activation waits for a later refresh.
void GameObject::Attach(std::unique_ptr<Component> component, bool isTransform) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (isTransform)
        return;
    World& world = World::Get();
    world.AddToHookLists(c);
    if (activeInHierarchy_)
        world.OnBecameActive(c);
}

// Puts the new transform in the old one's place in the hierarchy. Everything needed from the old
// one is taken before components_[0] is assigned, because that assignment destroys it; pointers to
// it held elsewhere dangle afterwards.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    replacement->gameObject_ = this;
    replacement->AdoptPoseFrom(old);
    replacement->parent_ = old.parent_;
    replacement->children_ = old.children_;
    if (old.parent_) {
        // Overwriting the slot in place keeps the order of the siblings.
        for (Transform*& sibling : old.parent_->children_) {
            if (sibling == &old)
                sibling = replacement.get();
        }
    }
    for (Transform* child : replacement->children_)
        child->parent_ = replacement.get();
    transform_ = replacement.get();
    components_[0] = std::move(replacement);
    transform_->MarkDirty();
}

void GameObject::SendMessage(std::string_view method, std::string_view argument) {
    bool handled = false;
    // The size is read again on each pass, so a component added by a handler gets the message too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroying_)
            continue;
        // OnMessage stands left of the ||, so a component is still called after an earlier one has
        // handled the message.
        World::Call(c, "SendMessage", [&] { handled = c.OnMessage(method, argument) || handled; });
    }
    if (!handled) {
        Log::Warning("SendMessage " + std::string(method) + " has no receiver on '" + name + "'");
    }
}

// Null for a component being destroyed, one without a cloner, or one whose class cannot be copied;
// check the result before passing it to AttachClone, which dereferences it.
std::unique_ptr<Component> ComponentAccess::CloneOf(const Component& original) {
    if (!original.cloner_ || original.destroying_)
        return nullptr;
    return original.cloner_(original);
}

Component& ComponentAccess::AttachClone(GameObject& target, std::unique_ptr<Component> clone,
                                        bool isTransform) {
    // The reference outlives the move, since only ownership changes hands and the component stays
    // at its address.
    Component& attached = *clone;
    if (isTransform) {
        // The cast is unchecked: isTransform may be true only for a clone that really is a
        // Transform.
        target.ReplaceTransform(
            std::unique_ptr<Transform>(static_cast<Transform*>(clone.release())));
    } else {
        target.Attach(std::move(clone), false);
    }
    return attached;
}

}  // namespace engine
