// A component owning a main-thread hand-over queue, drained once per frame. A subclass
// that overrides Start or Update calls the base version.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "foundation/sync_handler_manager.h"

namespace foundation {

class ComponentSync : public engine::Component {
public:
    ComponentSync();
    // A clone gets its own empty queue.
    ComponentSync(const ComponentSync& other);

    void Start() override;
    void Update() override;

    // Shared, so a worker thread holding it never outlives the queue.
    const std::shared_ptr<SyncHandlerManager>& syncHandlerManager() const {
        return _syncHandlerManager;
    }

private:
    std::shared_ptr<SyncHandlerManager> _syncHandlerManager;
};

}  // namespace foundation
