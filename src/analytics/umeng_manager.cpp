/*
 * Each callback looks the agent up through platform::Service when it runs, so no pointer to it is
 * kept, and the pause flag alone chooses between OnPause and OnResume.
 */
#include "analytics/umeng_manager.h"

#include "foundation/debug.h"
#include "platform/service.h"
#include "platform/umeng_agent.h"

namespace analytics {

void UmengManager::OnApplicationPause(bool paused) {
    auto& agent = platform::Service<platform::IUmengAgent>::Get();
    if (paused) {
        foundation::Debug::Log("Umeng:----onPause");
        agent.OnPause();
    } else {
        foundation::Debug::Log("Umeng:----onResume");
        agent.OnResume();
    }
}

void UmengManager::OnApplicationQuit() {
    platform::Service<platform::IUmengAgent>::Get().OnKillProcess();
}

}  // namespace analytics
