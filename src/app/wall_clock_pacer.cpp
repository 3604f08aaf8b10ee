#include "app/wall_clock_pacer.h"

#include <thread>

#include "engine/web/web_delivery.h"

namespace app {

void WallClockPacer::AfterFrame() {
    if (!engine::WebDelivery::awaitingAnswers()) {
        since_.reset();
        return;
    }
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
