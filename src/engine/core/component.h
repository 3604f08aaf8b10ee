// Base of every behaviour on a GameObject. The engine calls the hooks in the fixed frame
// order (see world.h); an exception escaping a hook is logged with the object's name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/detail/type_id.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    // A clone keeps the settings of its original, not its place, tasks or lifecycle state.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const;
    // On a GameObject: false only while AddComponent or a clone is still building it.
    bool attached() const { return gameObject_ != nullptr; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Only meaningful for behaviours; disabling runs OnDisable and skips Update.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs `task` at once up to its first wait. Fails (null result, logged) when the
    // object is inactive. Tasks stop when the object is deactivated or destroyed.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();
    bool IsRunning(Coroutine coroutine) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    // Engine messages by method name (GameObject::SendMessage); true when handled.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) {
        return false;
    }

    // Destroyed this frame: hooks no longer run and references already read null.
    bool isDestroying() const { return destroying_; }

    // The component's class name without namespaces, for logs.
    std::string TypeName() const;
    // A small id of the component's own class (see core/detail/type_id.h).
    int typeId() const { return typeId_ >= 0 ? typeId_ : WorkOutTypeId(); }

    // The per-frame hooks a class overrides, as bits; the world visits a component only
    // in the passes of the hooks its class has.
    enum Hook : uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kOnGUIHook = 8,
        kAllHooks = 15,
    };

private:
    friend class GameObject;
    friend class World;
    friend struct ComponentAccess;

    struct RunningTask {
        uint64_t id;
        Task task;
        bool stopped = false;
    };

    // Returns false when the component should be dropped from the task host list.
    bool StepTasks();

    GameObject* gameObject_ = nullptr;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
    int WorkOutTypeId() const;
    mutable int typeId_ = -1;    // worked out on first use unless AddComponent set it
    uint8_t hooks_ = kAllHooks;  // AddComponent narrows it to the overridden hooks
    uint64_t attachSeq_ = 0;     // order of attachment, for the hook passes
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // OnEnable ran and OnDisable is owed
    bool destroying_ = false;
    bool steppingTasks_ = false;
    bool startQueued_ = false;
    bool taskHost_ = false;  // listed among the world's task hosts
    uint64_t nextTaskId_ = 1;
    std::vector<RunningTask> tasks_;
};

// `c` as a T, or null: the type test behind GetComponent and FindObjectsOfType. T may be a
// component class or an interface that components implement.
template <class T>
T* ComponentCast(Component* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return c;
    } else {
        if (!c)
            return nullptr;
        const int dynamicId = c->typeId();
        if constexpr (std::is_base_of_v<Component, Plain>) {
            // Most tests ask for the component's own class: no table for those.
            if (dynamicId == detail::TypeIdOf<Plain>())
                return static_cast<Plain*>(c);
        }
        detail::IsA& entry = detail::IsAEntry(dynamicId, detail::TypeIdOf<Plain>());
        if (entry.known < 0) {
            Plain* cast = dynamic_cast<Plain*>(c);
            entry.known = cast ? 1 : 0;
            if (cast)
                entry.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c);
        }
        if (!entry.known)
            return nullptr;
        if constexpr (std::is_base_of_v<Component, Plain>) {
            return static_cast<Plain*>(c);
        } else {
            return reinterpret_cast<Plain*>(reinterpret_cast<char*>(c) + entry.offset);
        }
    }
}

template <class T>
const std::remove_cv_t<T>* ComponentCast(const Component* c) {
    return ComponentCast<std::remove_cv_t<T>>(const_cast<Component*>(c));
}

}  // namespace engine
