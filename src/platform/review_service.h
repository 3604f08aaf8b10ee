// The in-app review service: request a review flow, then launch it with the returned
// information. Both are operations polled each frame until done.
#pragma once

#include <memory>

namespace platform {

enum class ReviewErrorCode {
    NoError,
    ErrorUnknown,
    PlayStoreNotFound,
    InvalidRequest,
    InternalError,
};
const char* ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewInfo {
    int flowId = 0;
};

class ReviewOperation {
public:
    bool isDone() const { return done_; }
    bool isSuccessful() const { return done_ && error_ == ReviewErrorCode::NoError; }
    ReviewErrorCode error() const { return error_; }
    const ReviewInfo& result() const { return result_; }

    void Complete(ReviewErrorCode error, ReviewInfo result) {
        error_ = error;
        result_ = result;
        done_ = true;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    ReviewInfo result_;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    static std::unique_ptr<IReviewService> CreateLocal();

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace platform
