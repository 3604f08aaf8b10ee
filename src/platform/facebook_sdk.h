// The Facebook SDK as the login button calls it: initialise, activate the app (the
// app-launch event) and log in with read permissions. Callbacks arrive on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AccessToken {
    std::string tokenString;  // a credential: never log it
    std::string userId;
    std::vector<std::string> permissions;
};

struct LoginResult {
    std::optional<AccessToken> accessToken;  // set when the login succeeded
    bool cancelled = false;
    std::string error;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;
    static std::unique_ptr<IFacebookSdk> CreateLocal();

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onResult) = 0;
};

}  // namespace platform
