// The autoplay bot (--autoplay --levels N): plays from the saved progress through the same
// pointer path and UI taps a finger uses, once the VPN gate lets input through. It taps the
// daily card's close, PlayBTN, restartBTN, NextBTN and messageNo, and turns the tower so
// that the widest gap of the next platform comes under the ball. One line per attempt on
// `out`; done after `levels` normal wins (exit 0) or on "NOSPIRIT" or 3·levels attempts
// (exit 1, logged). While it finds nothing to do it names what it waits for every 10 s.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace game {
class mc;
}
namespace meta {
class UI;
}

namespace app {

class Bot {
public:
    Bot(int levels, std::ostream& out);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // The exit code once the bot is done.
    std::optional<int> result() const { return result_; }

private:
    void OnFrameStart();
    // Taps or plays what the screen offers; false when there is nothing to do yet.
    bool Act(meta::UI& ui, game::mc& ball);
    void WaitFor(const std::string& what);
    bool TapIfShown(const char* name);
    void Play();
    void Report(bool won);
    void Finish(int code, const std::string& why);
    void ReleaseDrag();

    int levels_;
    std::ostream& out_;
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
    double waitSince_ = 0;
    double lastWaitLine_ = 0;
};

}  // namespace app
