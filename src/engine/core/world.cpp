/*
 * Owns the objects and scenes and runs the frame. Tick moves the clocks, then calls the pending
 * Starts, fixed steps, Update, tasks and LateUpdate before the render and end-of-frame hooks.
 * Components wait in pending lists until a pass merges them in, and the passes test flags before
 * each call because earlier callbacks may have disabled or destroyed a component. A requested
 * scene load is only recorded, and is carried out at the start or end of a tick. While the world
 * is suspended, only the subtree of one chosen object gets updates.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/detail/exception_log.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& ResetHooks() {
    // A local static exists from the first call on, so hooks can be added during static
    // initialisation, whichever source file comes first.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

constexpr uint32_t kDefaultSeed = 5489u;

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    spareSubtree_.reserve(64);  // most destroys in play (a piece and its parts) fit
    // Room for the most objects that die in one frame of play (a broken layer's pieces).
    deadObjects_.reserve(512);
    deadIndices_.reserve(512);
    scenes_.push_back(
        std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", -1, Scene::Kind::Persistent)));
    persistent_ = scenes_.back().get();
    persistent_->loaded_ = true;
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled", -1, Scene::Kind::Playing)));
    active_ = scenes_.back().get();
    active_->loaded_ = true;
}

void World::AddResetHook(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}

void World::LogHookException(Component& c, const char* hook, const char* what) {
    const std::string objectName = c.gameObject_ ? c.gameObject_->name : std::string("?");
    detail::LogEscapedException(
        &c, hook, what,
        "Exception in " + c.TypeName() + "." + hook + " of '" + objectName + "': " + what);
}

EventToken World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return phaseHooks_[int(phase)].add(std::move(hook));
}

void World::RemovePhaseHook(FramePhase phase, EventToken token) {
    phaseHooks_[int(phase)].remove(token);
}

GameObject& World::NewObject(std::string name, Scene& scene) {
    // Each object has its own allocation, so references to it survive growth of `objects_`. The
    // sequence number later decides the order of its hooks.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene)));
    objects_.back()->creationSeq_ = ++nextSeq_;
    return *objects_.back();
}

void World::ForEachSceneObject(bool includeInactive, bool includeTemplates,
                               FunctionRef<void(GameObject&)> visit) const {
    // The size is read again each round, so objects that `visit` creates are visited too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        if (go.destroyPending_)
            continue;
        // A template is judged by `includeTemplates` alone; its active state is not looked at.
        if (go.isTemplate_ ? !includeTemplates : !includeInactive && !go.activeInHierarchy_) {
            continue;
        }
        visit(go);
    }
}

// ---- lifecycle ----------------------------------------------------------------------

void World::OnBecameActive(Component& c) {
    if (c.destroying_ || !c.gameObject_)
        return;
    if (!c.awoken_) {
        if (deferAwake_ > 0) {
            deferredAwakes_.emplace_back(c);
            return;
        }
        // Set before the call, so an Awake that leads back here does not run twice.
        c.awoken_ = true;
        Call(c, "Awake", [&c] { c.Awake(); });
        // Awake may have deactivated or destroyed its own object, and then OnEnable must not
        // follow.
        if (!c.gameObject_->activeInHierarchy_ || c.destroying_)
            return;
    }
    if (c.enabled_ && !c.enableSent_) {
        c.enableSent_ = true;
        Call(c, "OnEnable", [&c] { c.OnEnable(); });
    }
    if (!c.started_)
        QueueStart(c);
}

void World::OnBecameInactive(Component& c) {
    // OnDisable answers an OnEnable that was sent; a component that never got one is not told.
    if (c.enableSent_) {
        c.enableSent_ = false;
        Call(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    c.StopAllCoroutines();
}

void World::QueueStart(Component& c) {
    if (c.startQueued_)
        return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

void World::EndDeferredAwake() {
    // Deferrals nest, and only the outermost end runs the waiting Awakes.
    if (--deferAwake_ > 0)
        return;
    while (!deferredAwakes_.empty()) {
        // The batch is moved out first, so components queued by an Awake go to the other list and
        // do not disturb this loop. The emptied vector is kept to reuse its memory.
        std::vector<Ref<Component>> batch = std::exchange(spareAwakeBatch_, {});
        batch.swap(deferredAwakes_);
        for (Ref<Component>& ref : batch) {
            // Checked per entry, as an earlier Awake in the batch may have destroyed or
            // deactivated this one.
            Component* c = ref.get();
            if (c && c->gameObject_->activeInHierarchy_)
                OnBecameActive(*c);
        }
        batch.clear();
        spareAwakeBatch_ = std::move(batch);
    }
}

void World::RunStarts() {
    // Components queued by a Start land in `pendingStarts_` and wait for the next call.
    startBatch_.swap(pendingStarts_);
    for (Ref<Component>& ref : startBatch_) {
        Component* c = ref.get();
        if (!c || c->started_ || c->destroying_)
            continue;
        c->startQueued_ = false;
        // One that went inactive or disabled is queued again when it comes back.
        if (c->enabled_ && c->gameObject_->activeInHierarchy_) {
            c->started_ = true;
            Call(*c, "Start", [c] { c->Start(); });
        }
    }
    startBatch_.clear();
}

void World::AddToHookLists(Component& c) {
    c.attachSeq_ = ++nextSeq_;
    const uint8_t hooks = c.hooks_;
    if (hooks & Component::kFixedUpdateHook)
        fixedUpdates_.pending.push_back(&c);
    if (hooks & Component::kUpdateHook)
        updates_.pending.push_back(&c);
    if (hooks & Component::kLateUpdateHook)
        lateUpdates_.pending.push_back(&c);
    if (hooks & Component::kOnGUIHook)
        guis_.pending.push_back(&c);
}

void World::MergePending(HookList& list) {
    if (list.pending.empty())
        return;
    auto& members = list.members;
    const size_t oldCount = members.size();
    members.insert(members.end(), list.pending.begin(), list.pending.end());
    list.pending.clear();
    const auto before = [](const Component* a, const Component* b) {
        // Order is by object age, then by attachment: a component attached 9th to object 5 runs
        // before one attached 8th to object 7.
        const uint64_t objectA = a->gameObject_->creationSeq_;
        const uint64_t objectB = b->gameObject_->creationSeq_;
        return objectA != objectB ? objectA < objectB : a->attachSeq_ < b->attachSeq_;
    };
    // Usually new objects, already in order after the old members.
    if (!std::is_sorted(members.begin() + std::ptrdiff_t(oldCount ? oldCount - 1 : 0),
                        members.end(), before))
        std::sort(members.begin(), members.end(), before);
}

template <class Hook>
void World::ForEachWithHook(HookList& list, Hook hook) {
    MergePending(list);
    // Attachments during the pass go to `pending`, so the members stay put.
    const auto& members = list.members;
    for (size_t i = 0; i < members.size(); ++i) {
        Component* c = members[i];
        if (c->enabled_ && c->started_ && !c->destroying_ && c->gameObject_->activeInHierarchy_)
            hook(*c);
    }
}

void World::DropDeadFromHookLists() {
    // The lists hold raw pointers, so flagged components must leave them before their memory is
    // freed.
    for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_}) {
        std::erase_if(list->members, [](const Component* c) { return c->destroying_; });
        std::erase_if(list->pending, [](const Component* c) { return c->destroying_; });
    }
}

template <class Hook>
void World::ForEachActiveBehaviour(Hook hook) {
    // By index with the counts taken up front: objects and components added during the
    // pass are first visited next frame.
    const size_t objectCount = objects_.size();
    for (size_t i = 0; i < objectCount; ++i) {
        GameObject* go = objects_[i].get();
        if (!go->activeInHierarchy_)
            continue;
        const size_t componentCount = go->components_.size();
        // Slot 0 is the Transform, which has no behaviour.
        for (size_t j = 1; j < componentCount && go->activeInHierarchy_; ++j) {
            Component* c = go->components_[j].get();
            if (c->enabled_ && c->started_ && !c->destroying_)
                hook(*c);
        }
    }
}

void World::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime();
    constexpr double kStep = Time::kFixedDeltaTime;
    // A frame of 0.05 s runs two steps of 0.02 and carries about 0.01 over to the next frame. The
    // small tolerance keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ >= kStep - 1e-7) {
        fixedAccumulator_ -= kStep;
        Time::SetInFixedStep(true);
        ForEachWithHook(fixedUpdates_,
                        [](Component& c) { Call(c, "FixedUpdate", [&c] { c.FixedUpdate(); }); });
        phaseHooks_[int(FramePhase::FixedStep)].Invoke();
        Time::SetInFixedStep(false);
    }
}

void World::RegisterTaskHost(Component& host) {
    // The flag keeps a host in the list once, however many tasks it starts.
    if (host.taskHost_)
        return;
    host.taskHost_ = true;
    taskHosts_.emplace_back(host);
}

void World::RunTasks() {
    // Hosts registered during the pass are first stepped in the next one. Entries are reached by
    // index because such an addition may move the vector's storage.
    const size_t count = taskHosts_.size();
    bool anyDone = false;
    for (size_t i = 0; i < count; ++i) {
        Component* host = taskHosts_[i].get();
        if (host && host->StepTasks())
            continue;
        if (host)
            host->taskHost_ = false;
        // Only cleared here and erased after the loop, so the indices of the remaining hosts hold.
        taskHosts_[i] = nullptr;
        anyDone = true;
    }
    if (anyDone)
        std::erase_if(taskHosts_, [](const Ref<Component>& r) { return r.id().serial == 0; });
}

void World::CallOnGUI() {
    ForEachWithHook(guis_, [](Component& c) { Call(c, "OnGUI", [&c] { c.OnGUI(); }); });
}

void World::Tick(float rawDeltaSeconds) {
    if (suspended_) {
        TickSuspended(rawDeltaSeconds);
        return;
    }
    if (pendingLoad_ >= 0)
        PerformLoad();
    Time::BeginFrame(rawDeltaSeconds);
    if (Clock::IsManual())
        Clock::Advance(rawDeltaSeconds);
    phaseHooks_[int(FramePhase::FrameStart)].Invoke();

    RunStarts();
    RunFixedSteps();
    // Sampled after the fixed steps, so Update, tasks and LateUpdate run on this frame's input
    // while the fixed steps have already run.
    Input::Sample();
    ForEachWithHook(updates_, [](Component& c) { Call(c, "Update", [&c] { c.Update(); }); });
    // Tasks come between Update and LateUpdate, so LateUpdate sees what they changed this frame.
    RunTasks();
    ForEachWithHook(lateUpdates_,
                    [](Component& c) { Call(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
    phaseHooks_[int(FramePhase::Render)].Invoke();

    phaseHooks_[int(FramePhase::EndOfFrame)].Invoke();
    RunDueDestroys();
    // A load asked for in the frame that suspended the world waits until it resumes.
    if (pendingLoad_ >= 0 && !suspended_)
        PerformLoad();
    RemoveDeadObjects();
}

void World::Suspend(GameObject& keepRunning) {
    suspended_ = true;
    keptRunning_ = &keepRunning;
}

void World::Resume() {
    suspended_ = false;
    keptRunning_ = nullptr;
}

void World::TickSuspended(float rawDeltaSeconds) {
    GameObject* kept = keptRunning_.get();
    if (!kept) {
        Log::Warning("The world was suspended for an object that is gone: resumed");
        Resume();
        // Resume has cleared `suspended_`, so this call takes the normal path and the frame is not
        // lost.
        Tick(rawDeltaSeconds);
        return;
    }
    // Game time stands still while real time and the frame count go on. This path runs no Starts,
    // fixed steps, tasks, due destroys or scene loads; those wait for a normal tick.
    Time::BeginFrame(rawDeltaSeconds, true);
    if (Clock::IsManual())
        Clock::Advance(rawDeltaSeconds);
    phaseHooks_[int(FramePhase::FrameStart)].Invoke();
    Input::Sample();
    suspendedTree_.clear();
    // Collected once and used by both passes, so Update and LateUpdate walk the same objects; the
    // active state is still tested for each component.
    CollectSubtree(*kept, suspendedTree_);
    auto each = [this](Component::Hook hook, auto call) {
        for (GameObject* go : suspendedTree_) {
            for (size_t j = 1; j < go->components_.size() && go->activeInHierarchy_; ++j) {
                Component* c = go->components_[j].get();
                if ((c->hooks_ & hook) && c->enabled_ && c->started_ && !c->destroying_)
                    call(*c);
            }
        }
    };
    each(Component::kUpdateHook, [](Component& c) { Call(c, "Update", [&c] { c.Update(); }); });
    each(Component::kLateUpdateHook,
         [](Component& c) { Call(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
    phaseHooks_[int(FramePhase::Render)].Invoke();
}

void World::SendApplicationPause(bool paused) {
    ForEachActiveBehaviour([paused](Component& c) {
        Call(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
    // The app may not come back: what the hooks wrote, and changes the disk refused
    // earlier, get another try and a checkpoint.
    if (paused)
        PlayerPrefs::Save();
}

void World::SendApplicationFocus(bool focused) {
    ForEachActiveBehaviour([focused](Component& c) {
        Call(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void World::AddScene(std::string name, SceneManager::Builder builder) {
    builders_.push_back({std::move(name), std::move(builder)});
}

// With duplicate names the scene added first wins; -1 means no such name.
int World::FindScene(std::string_view name) const {
    for (size_t i = 0; i < builders_.size(); ++i) {
        if (builders_[i].name == name)
            return int(i);
    }
    return -1;
}

void World::RequestLoad(int buildIndex) {
    // A later request before the load happens replaces the earlier one.
    pendingLoad_ = buildIndex;
}

void World::MoveToPersistent(GameObject& root) {
    root.SetSceneRecursive(persistent_, root.isTemplate_);
}

void World::PerformLoad() {
    // Taken out first, so a load requested while this one builds or wakes its objects stays
    // pending for a later tick.
    const int index = std::exchange(pendingLoad_, -1);
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& go = *objects_[i];
        // Roots of the active scene only; objects moved to the persistent scene have another
        // `scene_` and stay.
        if (go.scene_ == active_ && !go.destroyPending_ && !go.transform_->parent())
            DestroyNow(go);
    }
    RemoveDeadObjects();
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) { return s.get() == active_; });
    const NamedBuilder& entry = builders_[size_t(index)];
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(entry.name, index, Scene::Kind::Playing)));
    active_ = scenes_.back().get();
    active_->loaded_ = true;

    // Awakes wait until the builder is done, so an Awake can find objects built after its own.
    BeginDeferredAwake();
    try {
        entry.build(*active_);
    } catch (const std::exception& e) {
        // A failed build is logged and not undone: what was built so far is still awakened and the
        // loaded event still goes out.
        Log::Error("Exception while building scene '" + entry.name + "': " + e.what());
    }
    EndDeferredAwake();
    sceneLoaded_.Invoke(*active_);
}

// ---- reset and shutdown -------------------------------------------------------------

void World::Shutdown() {
    ForEachActiveBehaviour(
        [](Component& c) { Call(c, "OnApplicationQuit", [&c] { c.OnApplicationQuit(); }); });
    DestroyAll();
}

void World::Reset() {
    // Comes before the queues are cleared, so whatever callbacks queue during destruction is
    // dropped with the rest.
    DestroyAll();
    pendingStarts_.clear();
    startBatch_.clear();
    deferredAwakes_.clear();
    spareAwakeBatch_.clear();
    deferAwake_ = 0;
    ClearDestroyQueue();
    taskHosts_.clear();
    pendingLoad_ = -1;
    fixedAccumulator_ = 0;
    Resume();
    builders_.clear();
    sceneLoaded_.clear();
    // Only the active scene is replaced; the persistent one stays for the life of the world.
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) { return s.get() == active_; });
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled", -1, Scene::Kind::Playing)));
    active_ = scenes_.back().get();
    active_->loaded_ = true;
    Time::Reset();
    Input::Reset();
    detail::ResetEscapedExceptions();
    Random::InitState(kDefaultSeed);
    // Run last, so the hooks find the clocks, input and scenes already reset. The list itself is
    // kept, and they run again on the next Reset.
    for (auto& hook : ResetHooks())
        hook();
}

}  // namespace engine
