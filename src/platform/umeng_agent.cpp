/*
 * Makes the local agent and records each lifecycle notification twice, as a public counter a
 * caller can read and as an info line in the log.
 */
#include "platform/umeng_agent.h"

#include "engine/core/log.h"

namespace platform {

std::unique_ptr<IUmengAgent> IUmengAgent::CreateLocal() {
    return std::make_unique<LocalUmengAgent>();
}

void LocalUmengAgent::OnPause() {
    ++pauses;
    engine::Log::Info("Umeng agent: onPause");
}

void LocalUmengAgent::OnResume() {
    ++resumes;
    engine::Log::Info("Umeng agent: onResume");
}

void LocalUmengAgent::OnKillProcess() {
    ++kills;
    engine::Log::Info("Umeng agent: onKillProcess");
}

}  // namespace platform
