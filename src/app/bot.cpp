#include "app/bot.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/bot_aim.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/menu_kit.h"
#include "meta/play_button_wait.h"
#include "meta/ui.h"

namespace app {
namespace {

using game::Base;
using game::mc;
using game::userstat;

constexpr float kTokenReviveWait = 5.0f;   // game seconds until a token revive must have come
constexpr float kVideoReviveWait = 60.0f;  // the video plays first
constexpr double kWaitLineSeconds = 10.0;  // unscaled game seconds between "waiting" lines
// A ball that comes down on the rim of a gap while the tower turns can wedge against the
// side of the piece and rest there, never bouncing; a player who sees it sit still turns
// the tower again.
constexpr float kStillSeconds = 0.5f;
constexpr float kStillHeight = 0.05f;  // the least rise or fall that counts as moving
constexpr float kStillNudgeDegrees = 6.0f;
// Height over the platform below which a falling ball is left to land: a turn under it
// would sweep the pieces beside the gap into its way.
constexpr float kLandingHeight = 8.0f;

engine::GameObject* Shown(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace

Bot::Bot(int levels, std::ostream& out, const BotPlayer& player)
    : levels_(levels),
      out_(out),
      model_(player.model),
      draws_(*player.model, player.seed),
      attemptCap_(player.attempts) {
    hook_ = engine::World::Get().AddPhaseHook(engine::FramePhase::FrameStart,
                                              [this] { OnFrameStart(); });
}

Bot::~Bot() {
    engine::World::Get().RemovePhaseHook(engine::FramePhase::FrameStart, hook_);
}

void Bot::Finish(int code, const std::string& why) {
    if (result_)
        return;
    if (code != 0)
        engine::Log::Error("Bot: " + why);
    else
        engine::Log::Info("Bot: " + why);
    result_ = code;
    engine::Application::Quit();
}

bool Bot::TapIfShown(const char* name) {
    engine::GameObject* go = Shown(name);
    const auto* rect = go ? dynamic_cast<const engine::RectTransform*>(&go->transform()) : nullptr;
    if (!rect)
        return false;
    ReleaseDrag();
    const engine::Vector2 at = rect->screenRect().center();
    engine::Input::PushMouseButton(0, true, at);
    release_ = at;
    cooldown_ = 45;  // what a tap starts (the camera clip, a reload) takes its time
    return true;
}

void Bot::ReleaseDrag() {
    if (!dragging_)
        return;
    engine::Input::PushMouseButton(0, false, pointer_);
    dragging_ = false;
}

void Bot::OpenAttempt() {
    attemptOpen_ = true;
    attemptLabel_ = mc::nextRewards != -1 ? "reward=" + std::to_string(mc::nextRewards)
                                          : "level=" + std::to_string(Base::currentLevel + 1);
    attemptType_ = mc::nextRewards != -1 ? "bonus" : Base::gametype == 1 ? "challenge" : "normal";
    if (attemptLabel_ != levelLabel_) {
        levelLabel_ = attemptLabel_;
        levelAttempts_ = 0;
        secondsAtReport_ = 0;
    }
    scoreAtStart_ = mc::score;
    coinsAtReport_ = Base::currentCoin;
    crownsAtReport_ = Base::currentCrown;
    plannedPlatform_ = -1;
    revivesThisAttempt_ = 0;
}

void Bot::Report(bool won, Revive revive) {
    const bool revived = revive != Revive::None;
    if (!revived) {
        attemptOpen_ = false;
        ++attempts_;
        ++levelAttempts_;
    }
    // A death has banked the attempt's play time; the clock since the last start keeps
    // running on the fail screen.
    const int seconds = won ? winSeconds_.value_or(0) : int(mc::_durTime);
    winSeconds_.reset();
    out_ << attemptLabel_ << " result=" << (won ? "win" : "fail") << " score=" << mc::score
         << " time=" << seconds;
    if (revived)
        out_ << (revive == Revive::Token ? " revive=token" : " revive=video");
    out_ << std::endl;
    LogAttempt(won, revive, seconds);
    if (revived)
        return;
    const bool normal = attemptLabel_.rfind("level=", 0) == 0;
    if (won && normal && ++wins_ >= levels_) {
        Finish(0, std::to_string(wins_) + " levels won");
        return;
    }
    if (Perfect()) {
        if (attempts_ >= 3 * levels_)
            Finish(1, "gave up after " + std::to_string(attempts_) + " attempts");
    } else if (!won && levelAttempts_ >= attemptCap_) {
        Finish(1, "gave up on " + attemptLabel_ + " after " + std::to_string(levelAttempts_) +
                      " attempts");
    }
}

// One line per death or win with what the balancing report needs beside the printed line;
// its time is the play since the previous line of the level (the printed one adds up).
void Bot::LogAttempt(bool won, Revive revive, int seconds) {
    const char* revived = revive == Revive::Token   ? "token"
                          : revive == Revive::Video ? "video"
                                                    : "none";
    const mc* ball = mc::Instance();
    const int platforms = won ? (ball ? ball->currentPlayformId : 0) : platformsPassed_;
    // A revived death is not yet counted: its attempt goes on.
    const int attempt = levelAttempts_ + (revive != Revive::None ? 1 : 0);
    engine::Log::Info("Bot: attempt " + attemptLabel_ + " type=" + attemptType_ +
                      " skill=" + model_->name + " attempt=" + std::to_string(attempt) +
                      " result=" + (won ? "win" : "fail") + " revive=" + revived +
                      " cause=" + (won ? "-" : std::to_string(deathGrade_)) +
                      " platforms=" + std::to_string(platforms) +
                      " score=" + std::to_string(mc::score - scoreAtStart_) +
                      " coins=" + std::to_string(Base::currentCoin - coinsAtReport_) +
                      " crowns=" + std::to_string(Base::currentCrown - crownsAtReport_) +
                      " time=" + std::to_string(std::max(0, seconds - secondsAtReport_)));
    secondsAtReport_ = seconds;
    coinsAtReport_ = Base::currentCoin;
    crownsAtReport_ = Base::currentCrown;
}

void Bot::OnFrameStart() {
    if (release_) {
        engine::Input::PushMouseButton(0, false, *release_);
        release_.reset();
    }
    // Read at once: a skin question or a tap's cooldown may hold the bot back for frames
    // while the finish sequence restarts the clock.
    if (attemptOpen_ && mc::stat == userstat::EVENT && !winSeconds_)
        winSeconds_ = mc::PlaySeconds();
    if (result_)
        return;
    if (!meta::PlayButtonWait::GateOpen())
        return WaitFor("the start-up gate to let input through");
    if (reviving_ != Revive::None && mc::stat == userstat::PLAYING) {
        Report(false, reviving_);
        reviving_ = Revive::None;
        ++revivesThisAttempt_;
        cooldown_ = 0;  // the ball falls again: a person's hands are already on the tower
        plannedPlatform_ = -1;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    meta::UI* ui = meta::UI::Instance();
    mc* ball = mc::Instance();
    if (!ui || !ball)
        return WaitFor("the game scene");
    if (Act(*ui, *ball))
        waitingFor_.clear();
    else
        WaitFor(waitText_.assign("a button to tap or a level to play (ball state ")
                    .append(std::to_string(int(mc::stat)))
                    .append(")"));
}

// Waits are normal for a second or two; one that goes on is named every 10 s of game time,
// so a stalled run says what it is stuck on.
void Bot::WaitFor(std::string_view what) {
    const double now = engine::Time::unscaledTime();
    if (what != waitingFor_) {
        waitingFor_ = what;
        waitSince_ = lastWaitLine_ = now;
        return;
    }
    if (now - lastWaitLine_ < kWaitLineSeconds)
        return;
    lastWaitLine_ = now;
    engine::Log::Warning("Bot: waiting for " + std::string(what) + " (" +
                         std::to_string(int(now - waitSince_)) + " s so far)");
}

bool Bot::Act(meta::UI& ui, mc& ball) {
    if (meta::UI::IsShown(ui.messagebox)) {
        if (ui.messageText && ui.messageText->text == game::Localized("NOSPIRIT"))
            Finish(1, "out of stamina (NOSPIRIT)");
        else if (!TapIfShown("messageNo"))
            TapIfShown("messageClose");
        return true;
    }
    if (attemptOpen_ && mc::stat == userstat::DEAD) {
        ReleaseDrag();
        if (reviving_ == Revive::None)
            NoteDeath();
        if (Perfect())
            Report(false);
        else
            OnDeath();
        return true;
    }
    if (attemptOpen_ && meta::UI::IsShown(ball.finishMenu) && mc::stat == userstat::WAITTING) {
        Report(true);
        return true;
    }
    // The card lives on the main menu: while that is hidden, no search of the whole scene.
    const bool menuShown = !ui.mainScence || ui.mainScence->activeInHierarchy();
    if (result_ || (menuShown && TapIfShown("7dayClose")))
        return true;
    if (!attemptOpen_ && mc::stat == userstat::PLAYING && ball.isActive)
        OpenAttempt();
    if (mc::stat == userstat::PLAYING && ball.isActive) {
        Play();
        return true;
    }
    if (mc::stat == userstat::WAITTING)
        return TapIfShown("NextBTN") || TapIfShown("PlayBTN");
    if (mc::stat == userstat::DEAD)
        return TapIfShown("restartBTN");
    return false;
}

void Bot::NoteDeath() {
    const Base* base = Base::Instance();
    const mc* ball = mc::Instance();
    const int id = ball ? ball->currentPlayformId : 0;
    platformsPassed_ = id;
    deathGrade_ = base && id >= 0 && id < int(base->platforms.size()) && base->platforms[size_t(id)]
                      ? PlatformGrade(*base, *base->platforms[size_t(id)])
                      : 0;
}

// A live button with a video behind it: without one the tap only says "not ready" in a
// native dialog, which a player reads and turns from.
bool Bot::VideoReady() const {
    const engine::GameObject* video = Shown("videoReviveBTN");
    const auto* button = video ? video->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable && meta::RewardedVideoReady();
}

// The fail screen under a model: the revive its table row takes, as a finger taps it, or
// the restart.
void Bot::OnDeath() {
    if (reviving_ != Revive::None) {
        reviveWait_ -= engine::Time::deltaTime();
        if (reviveWait_ > 0)
            return;
        engine::Log::Warning("Bot: the revive did not come, so the bot restarts");
        reviving_ = Revive::None;
        Report(false);
        return;
    }
    const bool offered = Shown("reviveBTN") != nullptr;
    if (!offered && !Shown("restartBTN"))
        return;  // the fail screen is still on its way
    const meta::UI* ui = meta::UI::Instance();
    const ReviveChoice choice = model_->revive;
    const bool wantsToken = choice == ReviveChoice::Token || choice == ReviveChoice::TokenElseVideo;
    const bool wantsVideo =
        choice == ReviveChoice::TokenElseVideo || choice == ReviveChoice::VideoElseDecline;
    // Without the tokens the token revive opens the shop: a player who knows it does not tap.
    const bool holdsTokens =
        Base::isInifiteRevive || (ui && Base::currentReverseMoney >= ui->_reviveMoneyCount);
    const bool mayRevive = revivesThisAttempt_ < model_->revivesPerAttempt;
    if (mayRevive && offered && wantsToken && holdsTokens && TapIfShown("reviveBTN")) {
        reviving_ = Revive::Token;
        reviveWait_ = kTokenReviveWait;
        return;
    }
    if (mayRevive && offered && wantsVideo && VideoReady() && TapIfShown("videoReviveBTN")) {
        reviving_ = Revive::Video;
        reviveWait_ = kVideoReviveWait;
        return;
    }
    Report(false);
}

// A fresh aim for a ball resting where it is, every half second it rests; one at least a
// nudge away from the last, so that even the flawless bot, whose aim never errs, moves the
// tower off the wedge.
void Bot::ReaimWhenStill(float ballY) {
    if (std::fabs(ballY - stillSinceY_) > kStillHeight) {
        stillSinceY_ = ballY;
        stillSeconds_ = 0;
        return;
    }
    const float before = stillSeconds_;
    stillSeconds_ += engine::Time::deltaTime();
    if (std::floor(stillSeconds_ / kStillSeconds) == std::floor(before / kStillSeconds))
        return;
    const float previous = plan_.aimError;
    plan_.aimError = draws_.NewAim();
    if (std::fabs(plan_.aimError - previous) < kStillNudgeDegrees)
        plan_.aimError = previous + (previous > 0 ? -kStillNudgeDegrees : kStillNudgeDegrees);
    engine::Log::Info("Bot: the ball rests on a platform, so the bot turns the tower again");
}

// Holding still through the model's reaction and hesitation: the finger stays put.
bool Bot::Waiting() {
    if (plan_.waitSeconds <= 0)
        return false;
    plan_.waitSeconds -= engine::Time::deltaTime();
    movedLastFrame_ = false;
    return true;
}

void Bot::Play() {
    Base* base = Base::Instance();
    mc* ball = mc::Instance();
    const int id = ball->currentPlayformId;
    if (!base || id < 0 || id >= int(base->platforms.size()) - 1 || !base->platforms[size_t(id)])
        return ReleaseDrag();
    const engine::Vector3 at = ball->transform().position();
    if (id != plannedPlatform_) {
        plannedPlatform_ = id;
        plan_ = draws_.NewPlatform();
    }
    // A bounce: the player sees where the ball came down and aims again. Physics steps
    // leave some frames with the ball where it was; they change nothing here.
    if (at.y < lastBallY_) {
        falling_ = true;
    } else if (at.y > lastBallY_) {
        if (falling_)
            plan_.aimError = draws_.NewAim();
        falling_ = false;
    }
    lastBallY_ = at.y;
    ReaimWhenStill(at.y);
    if (Waiting())
        return;
    // A person lets a falling ball come down before turning again (not one that rests); the
    // flawless bot turns fast enough to need no such care.
    if (!Perfect() && falling_ && stillSeconds_ < kStillSeconds &&
        at.y - base->platforms[size_t(id)]->transform().position().y < kLandingHeight) {
        movedLastFrame_ = false;
        return;
    }
    const float ballAngle = std::atan2(at.x, at.z) * kRadToDeg;
    std::optional<float> gap =
        gaps_.GapCentre(*base->platforms[size_t(id)], ballAngle, plan_.misread);
    // A revive puts the ball back over a platform it already broke: play the next one.
    for (int next = id + 1; !gap && next < int(base->platforms.size()) - 1; ++next) {
        if (base->platforms[size_t(next)])
            gap = laterGaps_.GapCentre(*base->platforms[size_t(next)], ballAngle, plan_.misread);
    }
    if (!gap)
        return ReleaseDrag();
    const float turn = Wrap(ballAngle - (*gap + plan_.aimError));  // degrees still to turn
    const float width = float(engine::Screen::width());
    float limit = base->maxRotSpeed * 0.9f;  // pixels per frame
    if (model_->dragLimitDegrees > 0) {
        limit = std::min(limit, model_->dragLimitDegrees * engine::Time::deltaTime() * width /
                                    base->rotateSpeed);
    }
    // A drag to the left turns the tower by a positive angle.
    const float pixels = std::clamp(-turn * width / base->rotateSpeed, -limit, limit);
    if (std::fabs(turn) < 2.0f ||
        (dragging_ && (pointer_.x + pixels < 1 || pointer_.x + pixels > width - 1))) {
        // Let go only after a still frame, so the release flings nothing.
        if (dragging_ && movedLastFrame_)
            movedLastFrame_ = false;
        else
            ReleaseDrag();
        return;
    }
    if (!dragging_) {
        // Start on the side the finger moves away from, so one drag turns up to 280 degrees.
        pointer_ = {pixels < 0 ? width * 0.9f : width * 0.1f,
                    float(engine::Screen::height()) * 0.45f};
        engine::Input::PushMouseButton(0, true, pointer_);
        dragging_ = true;
        movedLastFrame_ = false;
        return;
    }
    pointer_.x += pixels;
    movedLastFrame_ = true;
    engine::Input::PushMouseMove(pointer_);
}

}  // namespace app
