// The scene's channels and prompt driven as the level outcomes drive them: one progress
// report per won level, held until consent and the advertising id, then sent in order.
#include <mutex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/network_stats_sender.h"
#include "analytics/service_fixture.h"
#include "engine/core/game_object.h"
#include "prompts/rate_us_popup_controller.h"
#include "scene/analytics_objects.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using ::testing::ElementsAre;

class LevelReportsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        server.http().Get("/games/progress", [this](const httplib::Request& req,
                                                    httplib::Response&) {
            // The handler runs on a thread of the HTTP server, so it shares this mutex with
            // Reports(), which the test thread polls between frames.
            std::lock_guard lock(mutex);
            reports.push_back(req.get_param_value("score") + ":" + req.get_param_value("amount"));
        });
        scene::BuildAnalyticsObjects(engine::GameObject::Create("MainMenu").transform());
        analytics::NetworkStatsSender::instance()->_serverList[analytics::ServerType::newServer] =
            server.Url("/games/");
        Frames(1);
    }
    // What the level-outcome code calls after a won level.
    void Win(int level, int score) {
        // The score report comes first and the review prompt second, as one outcome step. The
        // prompt call is there because the outcome code makes both calls; the tests assert on the
        // reports alone.
        analytics::NetworkStatsSender::instance()->SubmitScoreAmount(level, score, true);
        prompts::RateUsPopupController::instance()->ShowReviewCheck(true, 0);
        Frames(1);
    }
    std::vector<std::string> Reports() {
        std::lock_guard lock(mutex);
        return reports;
    }

    TestServer server;
    std::mutex mutex;
    std::vector<std::string> reports;  // "score:amount"
};

TEST_F(LevelReportsTest, OneReportPerWonLevelInOrder) {
    Win(1, 120);
    Win(2, 95);
    // Wins 1 and 2 are made before consent and the id, win 3 after both, so the expected order
    // also shows that held reports leave ahead of a newer one.
    AnnounceAnalyticsConsent(true);
    SubmitGaid("gaid-7");
    ReadyFirebase();
    Win(3, 240);
    ASSERT_TRUE(FramesUntil([&] { return Reports().size() >= 3; }));
    // The wait above ends at three reports; these extra frames give a duplicate time to arrive,
    // which would make the exact list below fail.
    Frames(10);
    EXPECT_THAT(Reports(), ElementsAre("1:120", "2:95", "3:240"));
}

TEST_F(LevelReportsTest, RefusedAnalyticsSendsNoReport) {
    Win(1, 120);
    AnnounceAnalyticsConsent(false);
    SubmitGaid("");
    ReadyFirebase();
    // One win precedes the refusal and one follows it, so both a held report and a fresh one are
    // covered.
    Win(2, 95);
    Frames(30);
    EXPECT_TRUE(Reports().empty());
    // An empty server list alone could mean a request still under way; the missing log line shows
    // that no request was made up at all.
    EXPECT_FALSE(log.Contains("RequestString = "));
}

}  // namespace
}  // namespace spindrop::test
