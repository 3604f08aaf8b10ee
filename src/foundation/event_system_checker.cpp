#include "foundation/event_system_checker.h"

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/ui/event_system.h"

namespace foundation {

void EventSystemChecker::OnApplicationPause(bool /*paused*/) {
    _Restart();
}

void EventSystemChecker::OnApplicationFocus(bool /*focused*/) {
    _Restart();
}

void EventSystemChecker::_Restart() {
    if (engine::EventSystem::current())
        return;
    for (engine::EventSystem* leftover : engine::FindObjectsOfType<engine::EventSystem>(true)) {
        engine::Destroy(leftover->gameObject());
    }
    if (const engine::GameObject* original = _esTemplate.get()) {
        engine::Instantiate(*original).SetActive(true);
        return;
    }
    // Without a template the UI would stay dead to the pointer; a plain one does the job.
    engine::Log::Warning("EventSystemChecker has no event-system template; made a plain one");
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
}

}  // namespace foundation
