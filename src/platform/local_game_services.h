// Game services on this machine: sign-in answers `games.sign_in` after `games.delay`;
// the leaderboard screen is logged.
#pragma once

#include "platform/detail/frame_timers.h"
#include "platform/game_services.h"

namespace platform {

class LocalGameServices final : public IGameServices {
public:
    void Authenticate(std::function<void(bool)> onResult) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void ShowLeaderboardUI() override;

    int leaderboardsShown() const { return leaderboardsShown_; }

private:
    bool authenticated_ = false;
    int leaderboardsShown_ = 0;
    detail::FrameTimers timers_;
};

}  // namespace platform
