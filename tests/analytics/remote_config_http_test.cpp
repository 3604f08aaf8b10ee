/*
 * Fetches the remote configuration over real connections, from a server that answers, one that
 * stays silent and one whose certificate is refused. Each test points the controller at its server
 * and keeps frames running until the log shows that the fetch has ended. It then checks whether
 * the served value or a default answers.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "remote_config_fixture.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

class RemoteConfigOverHttp : public RemoteConfigTest {
protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        // With no artificial delay, the time a fetch takes comes from the connection.
        Set("firebase.fetch_delay", "0");
    }
    // Serves `body` with `status` at /remote.json.
    static void Serve(TestServer& server, int status, std::string body) {
        // Status and body are captured by value because the handler runs after Serve() has
        // returned.
        server.http().Get("/remote.json", [status, body](const auto&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    // Frames keep coming while the fetch waits on the network: steps without waiting for
    // the workers until the fetch has ended (or a generous real-time bound is reached).
    int FramesUntilFetchEnds() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        // The trailing space matters: it matches both "Fetch completed" and "Fetch encountered"
        // but not "Fetching data...", which is logged when the fetch starts.
        while (!log.Contains("### [FirebaseRemote]: Fetch ") &&
               std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One step that does wait for the workers, so the result is fully handed over before the
        // caller checks it.
        Step();
        return frames;
    }
};

class AnsweredFetch : public RemoteConfigOverHttp, public ::testing::WithParamInterface<int> {};

TEST_P(AnsweredFetch, UpdatesOnOkAndFailsOnAServerError) {
    const int status = GetParam();
    TestServer server;
    Serve(server, status, R"({"difficulty_grow_per_level_max": "0.2"})");
    Set("firebase.remote_config", server.Url("/remote.json"));
    auto& controller = StartController();
    FramesUntilFetchEnds();
    Step(2);
    // Only 200 updates; with 500 the served 0.2 is ignored and the read default 0.15 answers.
    EXPECT_EQ(controller.isUpdated(), status == 200);
    EXPECT_FLOAT_EQ(controller.GetValue<float>("difficulty_grow_per_level_max", 0.15f),
                    status == 200 ? 0.2f : 0.15f);
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), status == 200 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AnsweredFetch, ::testing::Values(200, 500));

TEST_F(RemoteConfigOverHttp, SilentServerFailsTheFetchAfterItsTimeoutWhileFramesGoOn) {
    SilentServer server;
    Set("firebase.fetch_timeout", "1");
    Set("firebase.remote_config", server.Url() + "remote.json");
    auto& controller = StartController({{"difficulty_mod", "true"}});
    const int frames = FramesUntilFetchEnds();
    // With 5 ms of sleep per frame, a one-second timeout leaves room for up to about 200 frames,
    // so ten is a wide margin for slow machines.
    EXPECT_GT(frames, 10) << "the frame loop never waits for the network";
    EXPECT_TRUE(log.Contains("remote config download failed"));
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);
    EXPECT_FALSE(controller.isUpdated());
    EXPECT_TRUE(controller.GetValue<bool>("difficulty_mod", false));
}

TEST_F(RemoteConfigOverHttp, CertificateOfAnUntrustedAuthorityIsRefused) {
    TestServer server(TestServer::Scheme::Https);
    Serve(server, 200, R"({"difficulty_mod": "true"})");
    Set("firebase.remote_config", server.Url("/remote.json"));
    auto& controller = StartController();
    FramesUntilFetchEnds();
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);
    EXPECT_FALSE(controller.isUpdated());
    // The server offers "true" and no default is registered, so false shows that the body was
    // never taken over.
    EXPECT_FALSE(controller.GetValue<bool>("difficulty_mod", false));
}

}  // namespace
}  // namespace spindrop::test
