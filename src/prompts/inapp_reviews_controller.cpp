/*
 * Runs the review flow as a coroutine that requests it, waits, launches it with the information
 * received and waits again. A failure at either step is logged and ends the flow. The information
 * sits in a static between the steps and is cleared by a world reset.
 */
#include "prompts/inapp_reviews_controller.h"

#include <optional>
#include <string>

#include "engine/core/world.h"
#include "foundation/bool_text.h"
#include "foundation/debug.h"
#include "foundation/routines.h"
#include "platform/review_service.h"
#include "platform/service.h"

namespace prompts {
namespace {

using foundation::BoolText;

// The information of the pending flow, kept between request and launch.
std::optional<platform::ReviewInfo>& PendingInfo() {
    static std::optional<platform::ReviewInfo> info;
    // Registers the reset hook once, on first use. The hook calls PendingInfo only when it runs,
    // after this initialisation has finished.
    static const bool hooked = [] {
        engine::World::AddResetHook([] { PendingInfo().reset(); });
        return true;
    }();
    (void)hooked;
    return info;
}

void LogFailure(platform::ReviewErrorCode code) {
    foundation::Debug::LogError(std::string("###inapprew ERR ") +
                                platform::ReviewErrorCodeName(code));
}

}  // namespace

void InappReviewsController::Show() {
    foundation::Debug::Log("###inapprew SHOW...");
    foundation::Routines::StartRoutine(ShowFlow());
}

engine::Task InappReviewsController::ShowFlow() {
    const auto request = platform::Service<platform::IReviewService>::Get().RequestReviewFlow();
    // An operation that is already done passes without waiting a frame. The error means something
    // only after this, since it reads NoError until completion.
    while (!request->isDone())
        co_await engine::NextFrame{};
    if (!request->isSuccessful()) {
        LogFailure(request->error());
        co_return;
    }
    PendingInfo() = request->result();
    const auto launch =
        platform::Service<platform::IReviewService>::Get().LaunchReviewFlow(*PendingInfo());
    while (!launch->isDone())
        co_await engine::NextFrame{};
    // Cleared before the outcome is examined, so success and failure both leave nothing pending.
    PendingInfo().reset();
    if (!launch->isSuccessful()) {
        LogFailure(launch->error());
        co_return;
    }
    foundation::Debug::Log("###inapprew operation isDone:" + BoolText(launch->isDone()) +
                           " isSuccessful:" + BoolText(launch->isSuccessful()));
    foundation::Debug::Log("###inapprew Show DONE");
}

}  // namespace prompts
