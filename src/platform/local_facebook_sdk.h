// The Facebook SDK on this machine: initialisation and login answer after a delay on
// the main thread; `facebook.login` decides whether a login succeeds, is cancelled or
// fails.
#pragma once

#include "platform/detail/frame_timers.h"
#include "platform/facebook_sdk.h"

namespace platform {

class LocalFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onResult) override;

    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    int logins_ = 0;
    detail::FrameTimers timers_;
};

}  // namespace platform
