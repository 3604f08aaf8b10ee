// The platform's game services: sign-in of the local user and the leaderboard screen.
#pragma once

#include <functional>
#include <memory>

namespace platform {

class IGameServices {
public:
    virtual ~IGameServices() = default;
    static std::unique_ptr<IGameServices> CreateLocal();

    // `onResult` runs on the main thread with whether the user is signed in.
    virtual void Authenticate(std::function<void(bool)> onResult) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace platform
