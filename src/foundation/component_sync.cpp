/*
 * Forwards the component's Start and Update to its hand-over queue, which exists from construction
 * on and so can be obtained before Start has run.
 */
#include "foundation/component_sync.h"

namespace foundation {

ComponentSync::ComponentSync() : _syncHandlerManager(std::make_shared<SyncHandlerManager>()) {}

ComponentSync::ComponentSync(const ComponentSync& other)
    : engine::Component(other), _syncHandlerManager(std::make_shared<SyncHandlerManager>()) {}

void ComponentSync::Start() {
    _syncHandlerManager->onStart();
}

void ComponentSync::Update() {
    _syncHandlerManager->onUpdate();
}

}  // namespace foundation
