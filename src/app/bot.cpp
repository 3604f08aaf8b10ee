#include "app/bot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/play_button_wait.h"
#include "meta/ui.h"

namespace app {
namespace {

using game::Base;
using game::mc;
using game::userstat;

constexpr float kRadToDeg = 57.29578f;
constexpr int kStep = 3;                   // degrees between the angles the bot looks at
constexpr double kWaitLineSeconds = 10.0;  // unscaled game seconds between "waiting" lines

float Wrap(float degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

// Half the angle a ring piece spans, from its mesh (pieces are centred on their +Z).
float HalfSweep(const engine::Mesh& mesh) {
    static std::map<const engine::Mesh*, float> cache;
    auto [it, added] = cache.try_emplace(&mesh, 0.0f);
    if (added) {
        for (const engine::Vector3& v : mesh.vertices())
            it->second = std::max(it->second, std::fabs(std::atan2(v.x, v.z)) * kRadToDeg);
    }
    return it->second;
}

// The world angle of the middle of the widest gap of `platform`, if it has one.
std::optional<float> GapCentre(const engine::GameObject& platform, float ballAngle) {
    bool covered[360 / kStep] = {};
    for (engine::Transform* child : platform.transform().children()) {
        const engine::GameObject& piece = child->gameObject();
        auto* collider = piece.GetComponent<engine::MeshCollider>();
        auto* filter = piece.GetComponent<engine::MeshFilter>();
        if (!piece.activeInHierarchy() || !collider || !collider->enabled() || !filter ||
            !filter->sharedMesh)
            continue;
        const engine::Vector3 f = child->forward();
        const float centre = std::atan2(f.x, f.z) * kRadToDeg;
        const float half = HalfSweep(*filter->sharedMesh);
        for (int k = 0; k < 360 / kStep; ++k) {
            if (std::fabs(Wrap(float(k * kStep) - centre)) <= half + 1)
                covered[k] = true;
        }
    }
    // Runs of uncovered angles; the widest wins, the nearer to the ball on a tie.
    int bestLength = 0;
    float bestCentre = 0;
    const int n = 360 / kStep;
    for (int start = 0; start < n; ++start) {
        if (covered[start] || !covered[(start + n - 1) % n])
            continue;
        int length = 0;
        while (length < n && !covered[(start + length) % n])
            ++length;
        const float centre = float(start * kStep) + float((length - 1) * kStep) / 2;
        if (length > bestLength ||
            (length == bestLength &&
             std::fabs(Wrap(centre - ballAngle)) < std::fabs(Wrap(bestCentre - ballAngle)))) {
            bestLength = length;
            bestCentre = centre;
        }
    }
    if (bestLength == 0)
        return std::nullopt;
    return bestCentre;
}

engine::GameObject* Shown(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace

Bot::Bot(int levels, std::ostream& out) : levels_(levels), out_(out) {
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

void Bot::Report(bool won) {
    attemptOpen_ = false;
    ++attempts_;
    // A death has banked the attempt's play time; the clock since the last start keeps
    // running on the fail screen.
    const int seconds = won ? winSeconds_.value_or(0) : int(mc::_durTime);
    winSeconds_.reset();
    out_ << attemptLabel_ << " result=" << (won ? "win" : "fail") << " score=" << mc::score
         << " time=" << seconds << std::endl;
    const bool normal = attemptLabel_.rfind("level=", 0) == 0;
    if (won && normal && ++wins_ >= levels_) {
        Finish(0, std::to_string(wins_) + " levels won");
        return;
    }
    if (attempts_ >= 3 * levels_)
        Finish(1, "gave up after " + std::to_string(attempts_) + " attempts");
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
        WaitFor("a button to tap or a level to play (ball state " + std::to_string(int(mc::stat)) +
                ")");
}

// Waits are normal for a second or two; one that goes on is named every 10 s of game time,
// so a stalled run says what it is stuck on.
void Bot::WaitFor(const std::string& what) {
    const double now = engine::Time::unscaledTime();
    if (what != waitingFor_) {
        waitingFor_ = what;
        waitSince_ = lastWaitLine_ = now;
        return;
    }
    if (now - lastWaitLine_ < kWaitLineSeconds)
        return;
    lastWaitLine_ = now;
    engine::Log::Warning("Bot: waiting for " + what + " (" + std::to_string(int(now - waitSince_)) +
                         " s so far)");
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
        Report(false);
        return true;
    }
    if (attemptOpen_ && meta::UI::IsShown(ball.finishMenu) && mc::stat == userstat::WAITTING) {
        Report(true);
        return true;
    }
    if (result_ || TapIfShown("7dayClose"))
        return true;
    if (!attemptOpen_ && mc::stat == userstat::PLAYING && ball.isActive) {
        attemptOpen_ = true;
        attemptLabel_ = mc::nextRewards != -1 ? "reward=" + std::to_string(mc::nextRewards)
                                              : "level=" + std::to_string(Base::currentLevel + 1);
    }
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

void Bot::Play() {
    Base* base = Base::Instance();
    mc* ball = mc::Instance();
    const int id = ball->currentPlayformId;
    if (!base || id < 0 || id >= int(base->platforms.size()) - 1 || !base->platforms[size_t(id)])
        return ReleaseDrag();
    const engine::Vector3 at = ball->transform().position();
    const float ballAngle = std::atan2(at.x, at.z) * kRadToDeg;
    const std::optional<float> gap = GapCentre(*base->platforms[size_t(id)], ballAngle);
    if (!gap)
        return ReleaseDrag();
    const float turn = Wrap(ballAngle - *gap);  // degrees the tower must still turn
    const float width = float(engine::Screen::width());
    // A drag to the left turns the tower by a positive angle.
    const float pixels = std::clamp(-turn * width / base->rotateSpeed, -base->maxRotSpeed * 0.9f,
                                    base->maxRotSpeed * 0.9f);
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
