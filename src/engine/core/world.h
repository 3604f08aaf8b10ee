// The world: every scene object, the frame loop and its fixed order.
//
// One frame (Tick):
//   1. Pending Start calls (Awake/OnEnable ran when the object became active).
//   2. Fixed steps of 0.02 game seconds, as many as the frame needs: FixedUpdate, then the
//      FixedStep hooks (physics and its contact callbacks).
//   3. Input sampled.
//   4. Update.
//   5. Tasks resume.
//   6. LateUpdate.
//   7. Render hooks and OnGUI (player only).
//   8. End of frame: due destroys (OnDisable, OnDestroy), then a requested scene load.
//
// A suspended frame (the app behind a full-screen ad) advances unscaled time only and runs
// the frame-start hooks, input, Update and LateUpdate of the kept object's tree, and the
// render hooks; nothing else (no start, fixed step, task, destroy or scene load). A scene
// load asked for in the frame that suspends the world happens once it resumes.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/function_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

enum class FramePhase { FrameStart, FixedStep, Render, EndOfFrame };

class World {
public:
    static World& Get();

    // Runs one frame; `rawDeltaSeconds` is the real time since the previous frame.
    void Tick(float rawDeltaSeconds);
    // Destroys every object (running their hooks), resets time, input, the random
    // generator and every registered static, and leaves one empty active scene.
    void Reset();
    // Sends OnApplicationQuit, then destroys every object.
    void Shutdown();

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Suspends the world but `keepRunning` and its children, until Resume (or until that
    // object is gone).
    void Suspend(GameObject& keepRunning);
    void Resume();
    bool suspended() const { return suspended_; }

    // Module hooks (physics, render, web polling). They survive Reset.
    EventToken AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(FramePhase phase, EventToken token);
    // Statics that must return to their defaults on Reset register here once.
    static void AddResetHook(std::function<void()> hook);

    // Visits live objects of the playing and persistent scenes in creation order;
    // with `includeTemplates`, templates too.
    void ForEachSceneObject(bool includeInactive, bool includeTemplates,
                            FunctionRef<void(GameObject&)> visit) const;

    size_t objectCount() const { return objects_.size(); }

    // Engine internals used by GameObject, Component and the scene API.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    GameObject& NewObject(std::string name, Scene& scene);
    void OnBecameActive(Component& c);
    void OnBecameInactive(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(Object& target, float delay);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RegisterTaskHost(Component& host);
    // Lists a newly attached component for the passes of the hooks its class overrides.
    void AddToHookLists(Component& c);
    void BeginDeferredAwake() { ++deferAwake_; }
    void EndDeferredAwake();
    void MoveToPersistent(GameObject& root);
    void RequestLoad(int buildIndex);
    void AddScene(std::string name, SceneManager::Builder builder);
    int FindScene(std::string_view name) const;
    int sceneCount() const { return int(builders_.size()); }
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }

    // Runs a hook, logging an escaping exception with the object's name.
    template <class Body>
    static void Call(Component& c, const char* hook, Body&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            LogHookException(c, hook, e.what());
        } catch (...) {
            LogHookException(c, hook, "unknown exception");
        }
    }
    static void LogHookException(Component& c, const char* hook, const char* what);
    // Calls OnGUI on active behaviours; the renderer calls it inside its Render hook.
    void CallOnGUI();

private:
    World();
    void TickSuspended(float rawDeltaSeconds);
    void RunStarts();
    void RunFixedSteps();
    template <class Hook>
    void ForEachActiveBehaviour(Hook hook);
    // The components of one per-frame hook in frame order (object creation, then
    // attachment); members added during a pass wait in `pending` until the next one.
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> pending;
    };
    static void MergePending(HookList& list);
    template <class Hook>
    void ForEachWithHook(HookList& list, Hook hook);
    void DropDeadFromHookLists();
    void RunTasks();
    void RunDueDestroys();
    // One pass over the queue in queue order: runs the due entries (and those their
    // destroys queue, due now) and closes up the rest; false when nothing was due.
    bool RunDestroyPass(double now);
    void ClearDestroyQueue();
    void PerformLoad();
    void RemoveDeadObjects();
    void EraseDeadObjects();
    void DestroyAll();
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);

    static constexpr double kNever = 1e300;
    struct PendingDestroy {
        Ref<Object> target;
        double dueAt;
    };
    struct NamedBuilder {
        std::string name;
        SceneManager::Builder build;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<NamedBuilder> builders_;
    int pendingLoad_ = -1;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startBatch_;  // kept between frames, so Start costs no allocation
    HookList fixedUpdates_, updates_, lateUpdates_, guis_;
    uint64_t nextSeq_ = 0;
    std::vector<Ref<Component>> deferredAwakes_;
    // The storage of the last batch of deferred awakes, so an Instantiate at every bounce
    // allocates no list; a nested batch (an Awake that instantiates) finds it taken.
    std::vector<Ref<Component>> spareAwakeBatch_;
    int deferAwake_ = 0;
    // In queue order; each queued object knows its entry, so a second queue is O(1).
    std::vector<PendingDestroy> pendingDestroys_;
    double earliestDestroy_ = kNever;  // no entry is due before this game time
    std::vector<Ref<Component>> taskHosts_;
    bool anyDead_ = false;
    bool suspended_ = false;
    Ref<GameObject> keptRunning_;             // the tree that runs while suspended
    std::vector<GameObject*> suspendedTree_;  // its objects, kept so a frame allocates nothing
    std::vector<GameObject*> spareSubtree_;   // see DestroyNow
    // Destroyed this frame, freed at its end: whole objects, and objects that lost a
    // component; the storage is kept, so a frame with destroys walks only what went.
    std::vector<GameObject*> deadObjects_;
    std::vector<GameObject*> deadComponentOwners_;
    std::vector<size_t> deadIndices_;
    double fixedAccumulator_ = 0;
    Event<Scene&> sceneLoaded_;
    Event<> phaseHooks_[4];
};

}  // namespace engine
