// The autoplay bot (--autoplay --levels N): plays from the saved progress through the same
// pointer path and UI taps a finger uses, once the VPN gate lets input through. It taps the
// daily card's close, PlayBTN, restartBTN, NextBTN and messageNo, and turns the tower so
// that the widest gap of the next platform comes under the ball. One line per attempt on
// `out`; done after `levels` normal wins (exit 0) or on "NOSPIRIT" (exit 1, logged).
// A player model other than `perfect` reacts, aims and turns as a person does, may misread
// a deadly piece, takes the revive its model takes (reviveBTN, videoReviveBTN) and gives up
// after `attempts` attempts at one level; `perfect` gives up after 3·levels attempts in all.
// While it finds nothing to do it names what it waits for every 10 s.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/bot_aim.h"
#include "app/bot_skill.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace game {
class mc;
}
namespace meta {
class UI;
}

namespace app {

struct BotPlayer {
    const SkillModel* model = &kSkillModels[0];
    uint32_t seed = 0;  // of the model's own draws
    int attempts = 3;   // per level, for a model other than perfect
};

class Bot {
public:
    Bot(int levels, std::ostream& out, const BotPlayer& player = {});
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // The exit code once the bot is done.
    std::optional<int> result() const { return result_; }

private:
    enum class Revive { None, Token, Video };

    bool Perfect() const { return model_ == &kSkillModels[0]; }
    void OnFrameStart();
    // Taps or plays what the screen offers; false when there is nothing to do yet.
    bool Act(meta::UI& ui, game::mc& ball);
    void WaitFor(std::string_view what);
    bool TapIfShown(const char* name);
    void Play();
    bool Waiting();
    void ReaimWhenStill(float ballY);
    void OpenAttempt();
    void Report(bool won, Revive revive = Revive::None);
    void NoteDeath();
    void OnDeath();
    bool VideoReady() const;
    void LogAttempt(bool won, Revive revive, int seconds);
    void Finish(int code, const std::string& why);
    void ReleaseDrag();

    int levels_;
    std::ostream& out_;
    const SkillModel* model_;
    SkillDraws draws_;
    int attemptCap_;
    engine::EventToken hook_ = 0;
    std::optional<engine::Vector2> release_;  // a tap's pointer-up owed this frame
    bool dragging_ = false;
    bool movedLastFrame_ = false;
    engine::Vector2 pointer_{0, 0};
    int wins_ = 0;
    int attempts_ = 0;
    int cooldown_ = 0;          // frames to wait after a tap
    bool attemptOpen_ = false;  // an attempt is being played and not yet reported
    std::string attemptLabel_;
    std::optional<int> winSeconds_;
    std::optional<int> result_;
    std::string waitingFor_;  // what the bot has found nothing to do about, since waitSince_
    std::string waitText_;    // a wait named with the ball's state, kept with its storage
    double waitSince_ = 0;
    double lastWaitLine_ = 0;

    // The model's plan for the platform it plays.
    int plannedPlatform_ = -1;
    PlatformPlan plan_;
    // The gaps of the platform under the ball, and of a later one, read when that one has
    // none (its pieces gone: it is breaking or already broke): a reader each, so neither
    // looks its platform up again each frame.
    GapReader gaps_;
    GapReader laterGaps_;
    float lastBallY_ = 0;
    bool falling_ = false;
    float stillSinceY_ = 0;  // where the ball was when it last moved
    float stillSeconds_ = 0;

    // A death under a model: the revive asked for and how long the bot still waits for it.
    Revive reviving_ = Revive::None;
    float reviveWait_ = 0;  // game seconds
    int revivesThisAttempt_ = 0;

    // Per level, and what the attempt line of the log counts from.
    std::string levelLabel_;
    int levelAttempts_ = 0;
    long long scoreAtStart_ = 0;
    std::string attemptType_;  // normal, challenge or bonus
    int deathGrade_ = 0;       // of the platform the ball died on
    int platformsPassed_ = 0;
    int coinsAtReport_ = 0;
    int crownsAtReport_ = 0;
    int secondsAtReport_ = 0;
};

}  // namespace app
