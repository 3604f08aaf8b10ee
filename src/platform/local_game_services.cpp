/*
 * Answers sign-in requests from settings after a timer, and logs and counts leaderboard requests
 * instead of drawing a screen.
 */
#include "platform/local_game_services.h"

#include <array>

#include "engine/core/log.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"games.sign_in", SettingKind::Bool, "true", "the local user signs in"},
    SettingEntry{"games.delay", SettingKind::Seconds, "0.5", "seconds the sign-in takes"},
};

}  // namespace

std::span<const SettingEntry> GameServicesSettings() {
    return kSettings;
}

std::unique_ptr<IGameServices> IGameServices::CreateLocal() {
    return std::make_unique<LocalGameServices>();
}

void LocalGameServices::Authenticate(std::function<void(bool)> onResult) {
    timers_.After(Settings::Number("games.delay"), [this, done = std::move(onResult)] {
        // Read when the timer fires, so the setting can change between calls. A failed attempt
        // also clears an earlier success.
        authenticated_ = Settings::Bool("games.sign_in");
        engine::Log::Info(std::string("Game services: sign-in ") +
                          (authenticated_ ? "succeeded" : "failed"));
        if (done)
            done(authenticated_);
    });
}

void LocalGameServices::ShowLeaderboardUI() {
    // Counted whether or not the user is signed in; a successful Authenticate is not required.
    ++leaderboardsShown_;
    engine::Log::Info("Game services: leaderboard shown");
}

}  // namespace platform
