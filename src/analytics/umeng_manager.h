// Forwards the app's pause, resume and quit to the Umeng analytics agent.
#pragma once

#include "foundation/singleton_component.h"

namespace analytics {

class UmengManager : public foundation::SingletonComponent<UmengManager> {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace analytics
