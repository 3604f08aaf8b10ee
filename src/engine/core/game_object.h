// A named, tagged scene object with a Transform and a list of components. Scenes own
// GameObjects; hold them across frames through Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an object in the active scene (or under `parent`, in its scene).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates a template in the active scene: it is never active in the hierarchy, gets no
    // hooks and is only found by the "all objects" searches; Instantiate it to use it.
    // Objects created under a template are templates too.
    static GameObject& CreateTemplate(std::string name);

    // Active objects only, by name or by "a/b" path from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    // Dereferences a pointer that starts out null, so this may only be called once a Transform has
    // been attached.
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    bool isTemplate() const { return isTemplate_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Allocation-free forms: fill the caller's list (cleared first), or visit each match.
    template <class T>
    void GetComponents(std::vector<T*>& results) const;
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& results, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // The unfiltered list: it can hold components already marked destroying_, which the
    // GetComponent family skips. It refers to the live vector, so adding a component inside a loop
    // over it can invalidate the iterators.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage(method, argument) on every component; logs when none handles it.
    void SendMessage(std::string_view method, std::string_view argument = {});

private:
    friend class World;
    friend class Transform;
    friend struct ComponentAccess;

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component, bool isTransform);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void RefreshActiveInHierarchy(bool parentActive);
    void OnParentChanged();
    void SetSceneRecursive(Scene* scene, bool isTemplate);
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& results, bool includeInactive) const;

    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool isTemplate_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    uint64_t creationSeq_ = 0;  // order of creation, for the hook passes
    // Owns the components. Each one sits in its own heap allocation, so pointers from GetComponent
    // survive growth of the vector but not removal of their entry.
    std::vector<std::unique_ptr<Component>> components_;
};

// Lets templates instantiate hooks without exposing the engine's internals.
struct ComponentAccess {
    template <class T>
    static std::unique_ptr<Component> Clone(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            auto copy = std::make_unique<T>(static_cast<const T&>(original));
            Setup<T>(*copy);
            return copy;
        } else {
            return nullptr;
        }
    }
    // What AddComponent knows of T: how to clone it, its class id and the hooks it has.
    template <class T>
    static void Setup(Component& c) {
        c.cloner_ = &Clone<T>;
        c.typeId_ = detail::TypeIdOf<T>();
        c.hooks_ = HooksOf<T>();
    }
    // A hook counts as overridden when T or a class between it and Component declares
    // it; a declaration out of reach here (private) can only be an override.
    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
#define SPINDROP_HOOK_BIT(hook, bit)                                               \
    if constexpr (!requires { &T::hook; })                                         \
        hooks |= Component::bit;                                                   \
    else if constexpr (!std::is_same_v<decltype(&T::hook), void (Component::*)()>) \
        hooks |= Component::bit;
        SPINDROP_HOOK_BIT(FixedUpdate, kFixedUpdateHook)
        SPINDROP_HOOK_BIT(Update, kUpdateHook)
        SPINDROP_HOOK_BIT(LateUpdate, kLateUpdateHook)
        SPINDROP_HOOK_BIT(OnGUI, kOnGUIHook)
#undef SPINDROP_HOOK_BIT
        return hooks;
    }
    static std::unique_ptr<Component> CloneOf(const Component& original);
    static Component& AttachClone(GameObject& target, std::unique_ptr<Component> clone,
                                  bool isTransform);
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    ComponentAccess::Setup<T>(*component);
    T& result = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component));
    } else {
        Attach(std::move(component), false);
    }
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroying_)
            continue;
        if (T* match = ComponentCast<T>(c.get()))
            return match;
    }
    return nullptr;
}

template <class T, class Visit>
void GameObject::ForEachComponent(Visit&& visit) const {
    for (const auto& c : components_) {
        if (c->destroying_)
            continue;
        if (T* match = ComponentCast<T>(c.get()))
            visit(*match);
    }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& results) const {
    results.clear();
    ForEachComponent<T>([&results](T& match) { results.push_back(&match); });
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> results;
    GetComponents(results);
    return results;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole branch, including when it is the starting
    // object. Templates are never active, so searching one needs includeInactive = true.
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    // Depth-first: with children A and B, a match on a grandchild under A is returned before a
    // match on B itself.
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& results, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    ForEachComponent<T>([&results](T& match) { results.push_back(&match); });
    for (Transform* child : transform_->children())
        child->gameObject().AppendComponentsInChildren(results, includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& results, bool includeInactive) const {
    results.clear();
    AppendComponentsInChildren(results, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> results;
    GetComponentsInChildren(results, includeInactive);
    return results;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, so its own component wins over an ancestor's. There is no active
    // check here, so matches on inactive objects are returned too.
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // Defined here because it needs the complete GameObject type. It searches the owner's whole
    // list, so a component asking for its own type can get itself back.
    return gameObject().GetComponent<T>();
}

}  // namespace engine
