// The review service on this machine: operations finish after `review.delay` on the
// main thread, with the errors `review.request_error` and `review.launch_error` name.
#pragma once

#include "platform/detail/frame_timers.h"
#include "platform/review_service.h"

namespace platform {

class LocalReviewService final : public IReviewService {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    int flowsShown() const { return flowsShown_; }

private:
    std::shared_ptr<const ReviewOperation> Finish(const char* errorSetting, ReviewInfo result,
                                                  bool showsFlow);

    int nextFlow_ = 1;
    int flowsShown_ = 0;
    detail::FrameTimers timers_;
};

}  // namespace platform
