// Held for frame starts, an answer that has arrived is still not done until the next frame
// starts, whenever it came in; without holding (the window) it is done on arrival.
#include "engine/web/web_delivery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/world.h"
#include "engine/web/web_request.h"
#include "support/engine_fixture.h"
#include "support/test_server.h"

namespace {

using engine::WebDelivery;
using engine::WebRequest;
using namespace std::chrono_literals;

class WebDeliveryTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.http().Get("/late", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(60ms);  // longer than a frame
            res.set_content("late", "text/plain");
        });
        server.http().Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            server.WaitForRelease();
            res.set_content("late", "text/plain");
        });
    }
    void TearDown() override {
        server.Release();
        WebDelivery::HoldForFrameStarts(false);
        EngineTest::TearDown();
    }

    spindrop::test::TestServer server;
};

TEST_F(WebDeliveryTest, AHeldAnswerLandsAtTheNextFrameStart) {
    WebDelivery::HoldForFrameStarts(true);
    WebRequest request(server.Url("/hello"));
    request.Send();
    ASSERT_TRUE(request.WaitFor(5s));
    EXPECT_FALSE(request.isDone()) << "arrived, but the frame has not started yet";
    EXPECT_TRUE(WebDelivery::awaitingAnswers());
    Frames(1);
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    EXPECT_EQ(request.text(), "hello");
    EXPECT_FALSE(WebDelivery::awaitingAnswers());
}

TEST_F(WebDeliveryTest, FramesWithoutTheAnswerKeepItInFlight) {
    WebDelivery::HoldForFrameStarts(true);
    WebRequest slow(server.Url("/held"));
    WebRequest quick(server.Url("/hello"));
    slow.Send();
    quick.Send();
    ASSERT_TRUE(quick.WaitFor(5s));
    Frames(3);
    EXPECT_TRUE(quick.isDone());
    EXPECT_FALSE(slow.isDone());
    EXPECT_TRUE(WebDelivery::awaitingAnswers());
    server.Release();
    ASSERT_TRUE(slow.WaitFor(5s));
    EXPECT_FALSE(slow.isDone());
    Frames(1);
    EXPECT_TRUE(slow.isDone());
    EXPECT_EQ(slow.text(), "late");
}

// Between frames the loop waits for fresh requests' answers, up to a grace: an answer
// slower than a frame still lands on the frame after its send, and a silent server does
// not hold the loop.
TEST_F(WebDeliveryTest, PromptAnswersLandOnTheFrameAfterTheirSendAndTheWaitIsBounded) {
    WebDelivery::HoldForFrameStarts(true);
    WebRequest late(server.Url("/late"));
    late.Send();
    WebDelivery::WaitForPromptAnswers(2s);
    Frames(1);
    EXPECT_TRUE(late.isDone());
    EXPECT_EQ(late.text(), "late");

    // Returns (the test would hang otherwise) with the silent request still in flight.
    WebRequest silent(server.Url("/held"));
    silent.Send();
    WebDelivery::WaitForPromptAnswers(50ms);
    Frames(1);
    EXPECT_FALSE(silent.isDone());
    EXPECT_TRUE(WebDelivery::awaitingAnswers());
}

TEST_F(WebDeliveryTest, AHeldRequestDroppedInFlightIsNoLongerAwaited) {
    WebDelivery::HoldForFrameStarts(true);
    {
        WebRequest request(server.Url("/held"));
        request.Send();
        Frames(1);
        EXPECT_TRUE(WebDelivery::awaitingAnswers());
    }
    Frames(1);
    EXPECT_FALSE(WebDelivery::awaitingAnswers());
}

TEST_F(WebDeliveryTest, UnheldAndAfterAResetAnAnswerIsDoneOnArrival) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        WebDelivery::HoldForFrameStarts(reset);
        if (reset)
            engine::World::Get().Reset();
        EXPECT_FALSE(WebDelivery::holdsForFrameStarts());
        WebRequest request(server.Url("/hello"));
        request.Send();
        ASSERT_TRUE(request.WaitFor(5s));
        EXPECT_TRUE(request.isDone());
        EXPECT_FALSE(WebDelivery::awaitingAnswers());
    }
}

}  // namespace
