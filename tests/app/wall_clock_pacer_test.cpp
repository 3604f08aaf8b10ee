// While a held web answer is awaited, headless frames keep pace with the wall clock, so a
// time-out counted in game seconds cannot pass before a prompt server has answered.
#include "app/wall_clock_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/web/web_delivery.h"
#include "engine/web/web_request.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using namespace std::chrono_literals;

class WallClockPacing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.http().Get("/answer", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(20ms);
            res.set_content("ok", "text/plain");
        });
        engine::WebDelivery::HoldForFrameStarts(true);
    }

    TestServer server;
};

TEST_F(WallClockPacing, APromptAnswerLandsBeforeAGameTimeTimeOut) {
    engine::WebRequest request(server.Url("/answer"));
    request.Send();
    app::WallClockPacer pacer(kFrame);
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    // Half a game second: unpaced, these frames would be over long before the answer.
    while (!request.isDone() && frames < 30) {
        Frames(1);
        pacer.AfterFrame();
        ++frames;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(request.isDone()) << "the time-out passed first";
    EXPECT_EQ(request.text(), "ok");
    // Every frame after the first waited for its share of the wall clock.
    EXPECT_GE(took.count(), (frames - 1) * double(kFrame));
}

}  // namespace
}  // namespace spindrop::test
