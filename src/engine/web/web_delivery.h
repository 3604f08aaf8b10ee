// When a web request's answer reaches the frame loop. By default a request reads done as
// soon as its answer arrives. Headless runs, whose time is simulated, hold each answer
// until the next frame start, so the frame a request ends on follows the frames, not the
// network's timing; while an answer is awaited the headless loop keeps its frames no
// faster than the wall clock, so a time-out counted in game seconds lasts as long as in
// the window and a prompt answer always lands before it.
#pragma once

#include <chrono>

namespace engine {

class WebDelivery {
public:
    // Main thread. Applies to requests sent from then on; a world reset turns it off.
    static void HoldForFrameStarts(bool hold);
    static bool holdsForFrameStarts();
    // A held request is still waiting for its answer (any thread).
    static bool awaitingAnswers();
    // Frame thread, between frames: waits (in wall time) until every held request sent
    // less than `grace` ago has its answer, or is that old. A prompt answer then lands on
    // the frame start right after its send, however loaded the machine; a slower one
    // lands on whichever frame start follows it.
    static void WaitForPromptAnswers(std::chrono::milliseconds grace);
};

}  // namespace engine
