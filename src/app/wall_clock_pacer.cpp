#include "app/wall_clock_pacer.h"

#include <thread>

#include "engine/web/web_delivery.h"

namespace app {
namespace {

// Local servers answer in milliseconds; a loaded machine may take a few frames' time.
constexpr std::chrono::milliseconds kPromptAnswer{250};

}  // namespace

void WallClockPacer::AfterFrame() {
    if (!engine::WebDelivery::awaitingAnswers()) {
        since_.reset();
        return;
    }
    // A prompt answer lands on the next frame whatever the machine's load, so runs match.
    engine::WebDelivery::WaitForPromptAnswers(kPromptAnswer);
    // Counted from the end of the frame that sent the request, so its answer has at least
    // a whole frame's time to arrive.
    if (!since_) {
        since_ = Clock::now();
        frames_ = 0;
    }
    ++frames_;
    std::this_thread::sleep_until(*since_ +
                                  std::chrono::duration_cast<Clock::duration>(frame_ * frames_));
}

}  // namespace app
