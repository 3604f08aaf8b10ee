/*
 * Moves work from the calling thread to the component's Update through one process-wide deque.
 * Both Enqueue overloads end in Push: a task factory is queued as it is, and a plain action is
 * first wrapped in a one-frame task. The deque does not belong to the component, so work pushed
 * before a dispatcher exists waits for its first Update.
 */
#include "ads/all_in_one_main_thread_dispatcher.h"

#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/world.h"

namespace ads {
namespace {

using QueuedAction = std::function<void(AllInOneMainThreadDispatcher&)>;

struct Queue {
    std::mutex lock;
    std::deque<QueuedAction> actions;
};

Queue& ExecutionQueue() {
    static Queue& queue = *[] {
        auto* created = new Queue;  // never destroyed: worker threads may post at exit
        // Actions still queued at a world reset are dropped, so they do not run in the next world.
        engine::World::AddResetHook([created] {
            std::lock_guard guard(created->lock);
            created->actions.clear();
        });
        return created;
    }();
    return queue;
}

engine::Ref<AllInOneMainThreadDispatcher>& Instance() {
    static engine::Ref<AllInOneMainThreadDispatcher> instance;
    return instance;
}

void Push(QueuedAction action) {
    Queue& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

}  // namespace

void AllInOneMainThreadDispatcher::Enqueue(std::function<engine::Task()> task) {
    // The factory is called inside Update, so the coroutine is created on the draining thread and
    // not on the caller's.
    Push([task = std::move(task)](AllInOneMainThreadDispatcher& dispatcher) {
        dispatcher.StartCoroutine(task());
    });
}

void AllInOneMainThreadDispatcher::Enqueue(std::function<void()> action) {
    // The explicit type picks the task overload. A bare lambda returning a Task would also convert
    // to std::function<void()>, and the call would be ambiguous.
    Enqueue(std::function<engine::Task()>(
        [action = std::move(action)] { return RunThenWaitFrame(action); }));
}

engine::Task AllInOneMainThreadDispatcher::RunThenWaitFrame(std::function<void()> action) {
    action();
    co_await engine::NextFrame{};
}

bool AllInOneMainThreadDispatcher::Exists() {
    return bool(Instance());
}

void AllInOneMainThreadDispatcher::Awake() {
    if (!Instance()) {
        Instance() = this;
        engine::DontDestroyOnLoad(gameObject());
    }
}

void AllInOneMainThreadDispatcher::Update() {
    Queue& queue = ExecutionQueue();
    {
        // Most frames have nothing queued; a deque allocates as soon as it is made.
        std::lock_guard guard(queue.lock);
        if (queue.actions.empty())
            return;
    }
    std::deque<QueuedAction> batch;
    {
        // An action pushed between the two locks simply joins this batch.
        std::lock_guard guard(queue.lock);
        batch.swap(queue.actions);
    }
    // Each action runs as a started task, whose throws the engine logs.
    for (QueuedAction& action : batch)
        action(*this);
}

void AllInOneMainThreadDispatcher::OnDestroy() {
    Instance() = engine::Ref<AllInOneMainThreadDispatcher>();
}

}  // namespace ads
