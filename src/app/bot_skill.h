// The bot's player models: how fast, how precise and how careful a kind of player is, and
// which revive it takes. `perfect` is the flawless bot; the others play as people do.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace app {

enum class ReviveChoice { Decline, Token, TokenElseVideo, VideoElseDecline };

struct SkillModel {
    const char* name;
    float reactionSeconds;       // before acting on a new platform
    float aimSpreadDegrees;      // standard deviation of where it aims around the gap's middle
    float dragLimitDegrees;      // per second the tower turns at most; 0: no limit
    float misreadChance;         // of a platform whose deadly pieces it takes for safe ones
    float hesitationChance;      // of a platform with a pause before acting
    float hesitationMinSeconds;  // the pause, drawn evenly between these
    float hesitationMaxSeconds;
    ReviveChoice revive;
    int revivesPerAttempt;  // a player who dies again soon after a revive starts over
};

// The one table of the models; the first is the default.
inline constexpr SkillModel kSkillModels[] = {
    {"perfect", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, ReviveChoice::Decline, 0},
    {"expert", 0.18f, 4.0f, 720.0f, 0.01f, 0.0f, 0.0f, 0.0f, ReviveChoice::Token, 1},
    {"casual", 0.25f, 8.0f, 540.0f, 0.04f, 0.10f, 0.15f, 0.40f, ReviveChoice::TokenElseVideo, 1},
    {"novice", 0.35f, 14.0f, 360.0f, 0.10f, 0.25f, 0.20f, 0.60f, ReviveChoice::VideoElseDecline, 1},
};

// Null for a name not in the table.
const SkillModel* FindSkillModel(std::string_view name);

// What a model decided for one platform.
struct PlatformPlan {
    float waitSeconds = 0;  // reaction and hesitation before it moves
    float aimError = 0;     // degrees off the gap's middle
    bool misread = false;   // deadly pieces look safe on this platform
};

// A model's own draws, from a generator of its own so they never change the tower the
// engine's generator builds.
class SkillDraws {
public:
    SkillDraws(const SkillModel& model, uint32_t seed);

    PlatformPlan NewPlatform();
    // A fresh aim after the ball bounced without passing.
    float NewAim();

private:
    float Uniform();  // [0, 1)
    float Normal();

    const SkillModel& model_;
    std::mt19937 rng_;
};

}  // namespace app
