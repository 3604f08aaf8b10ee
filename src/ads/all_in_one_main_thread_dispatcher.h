// The ad layer's hand-over queue: any thread enqueues, the main thread drains it once a
// frame, oldest first. Actions run outside the lock, so one that enqueues does not
// deadlock; what it enqueues runs next frame. An action that throws is logged and the
// others still run.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace ads {

class AllInOneMainThreadDispatcher final : public engine::Component {
public:
    // Safe from any thread: the queue is process-wide.
    static void Enqueue(std::function<void()> action);
    static void Enqueue(std::function<engine::Task()> task);
    static bool Exists();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Task RunThenWaitFrame(std::function<void()> action);
};

}  // namespace ads
