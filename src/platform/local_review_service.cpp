#include "platform/local_review_service.h"

#include <array>

#include "engine/core/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

// These names have to match what ReviewErrorCodeName returns, since CodeFromSetting compares the
// setting with its results.
constexpr const char* kErrorChoices =
    "NoError|ErrorUnknown|PlayStoreNotFound|InvalidRequest|InternalError";

constexpr std::array kSettings = {
    SettingEntry{"review.delay", SettingKind::Seconds, "0.3",
                 "seconds a review request or launch takes"},
    SettingEntry{"review.request_error", SettingKind::Choice, "NoError",
                 "error of a review-flow request", kErrorChoices},
    SettingEntry{"review.launch_error", SettingKind::Choice, "NoError",
                 "error of a review-flow launch", kErrorChoices},
};

// A code left out of this list could not be chosen by a setting: the lookup would fall back to
// NoError.
constexpr std::array kCodes = {ReviewErrorCode::NoError, ReviewErrorCode::ErrorUnknown,
                               ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::InvalidRequest,
                               ReviewErrorCode::InternalError};

ReviewErrorCode CodeFromSetting(const char* setting) {
    const std::string name = Settings::Text(setting);
    for (ReviewErrorCode code : kCodes) {
        if (name == ReviewErrorCodeName(code))
            return code;
    }
    return ReviewErrorCode::NoError;
}

}  // namespace

std::span<const SettingEntry> ReviewSettings() {
    return kSettings;
}

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
        case ReviewErrorCode::ErrorUnknown:
            break;
    }
    return "ErrorUnknown";
}

std::unique_ptr<IReviewService> IReviewService::CreateLocal() {
    return std::make_unique<LocalReviewService>();
}

// A flow number is used up even when the setting makes the request fail.
std::shared_ptr<const ReviewOperation> LocalReviewService::RequestReviewFlow() {
    return Finish("review.request_error", ReviewInfo{nextFlow_++}, false);
}

std::shared_ptr<const ReviewOperation> LocalReviewService::LaunchReviewFlow(
    const ReviewInfo& info) {
    return Finish("review.launch_error", info, true);
}

std::shared_ptr<const ReviewOperation> LocalReviewService::Finish(const char* errorSetting,
                                                                  ReviewInfo result,
                                                                  bool showsFlow) {
    auto operation = std::make_shared<ReviewOperation>();
    const ReviewErrorCode error = CodeFromSetting(errorSetting);
    // The timer shares ownership of the operation, so it can complete even if the caller drops its
    // pointer. The error is fixed at the call: a setting changed during the delay does not affect
    // it.
    timers_.After(Settings::Number("review.delay"), [this, operation, error, result, showsFlow] {
        if (showsFlow && error == ReviewErrorCode::NoError) {
            ++flowsShown_;
            engine::Log::Info("In-app review: review flow shown");
        }
        operation->Complete(error, result);
    });
    return operation;
}

}  // namespace platform
