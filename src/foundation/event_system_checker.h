// Keeps a UI event system in the game: at start-up and whenever the app pauses, resumes,
// gains or loses focus, it makes a new one from `_esTemplate` when there is no current
// one (destroying any leftover, disabled event-system objects first).
#pragma once

#include "engine/core/game_object.h"
#include "foundation/singleton_component.h"

namespace foundation {

class EventSystemChecker : public SingletonComponent<EventSystemChecker> {
public:
    engine::Ref<engine::GameObject> _esTemplate;  // scene setting

    void AwakeSingleton() override { _Restart(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void _Restart();
};

}  // namespace foundation
