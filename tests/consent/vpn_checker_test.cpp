// The VPN gate through the real loop: the interface list, the server's answers from a
// local server, the popups and the overlay.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "consent/consent_fixture.h"
#include "consent/gaid_getter.h"
#include "consent/gdpr_panel.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using consent::VpnCheckerController;

constexpr const char* kGaid = "id&with=odd chars";

class VpnCheckerTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        Set("android.interfaces", "lo,eth0,tun0");
        Set("adid.gaid", kGaid);
    }
    void Launch(const std::string& base) {
        BuildStartUpGate();
        Vpn().vpnCheckBase = base;
        Vpn().onTestPassedChanged.add([this](bool v) { changes.push_back(v); });
    }
    void Answer(int status, std::string body) {
        server.http().Get(
            "/c/s", [this, status, body](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex);
                ++gets;
                package = req.get_param_value("package");
                gaid = req.get_param_value("gaid");
                vd = req.get_header_value("vd");
                res.status = status;
                res.set_content(body, "application/json");
            });
    }
    bool Passed() {
        return RunUntil([this] { return Vpn().isTestPassed(); });
    }
    bool DialogUp(const std::string& message) {
        return RunUntil([&] { return DialogMessage() == message; });
    }
    bool OverlayVisible() { return Vpn()._panel->activeSelf(); }

    TestServer server;
    std::mutex mutex;
    int gets = 0;
    std::string package, gaid, vd;
    std::vector<bool> changes;
};

TEST_F(VpnCheckerTest, NoTunnelPassesWithoutAsking) {
    Set("android.interfaces", "lo,eth0");
    Answer(200, R"({"isValidUser":false})");
    Launch(server.Url(""));
    Seconds(0.5);
    EXPECT_TRUE(OverlayVisible());
    EXPECT_FALSE(Vpn().isTestPassed());
    Seconds(2);
    EXPECT_TRUE(Vpn().isTestPassed());
    EXPECT_TRUE(log.Contains("###VpnCheck: VPN not detected. Continue."));
    Seconds(0.5);
    EXPECT_FALSE(OverlayVisible());
    EXPECT_EQ(Vpn()._cg->alpha, 0.0f);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(gets, 0);
}

TEST_F(VpnCheckerTest, AllowedTunnelPassesAndTheQueryArrivesWhole) {
    Answer(200, R"({"isValidUser":true})");
    Launch(server.Url(""));
    ASSERT_TRUE(Passed());
    std::lock_guard lock(mutex);
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(vd, "true");
    EXPECT_EQ(package, "com.spindrop.game");
    EXPECT_EQ(gaid, kGaid);
    EXPECT_NE(Vpn()._requestUri.find("gaid=id%26with%3Dodd%20chars"), std::string::npos);
    EXPECT_TRUE(log.Contains("###VpnCheck: VPN allowed. Continue."));
    EXPECT_EQ(changes, std::vector<bool>{true});
}

// An allowing answer padded out to `bytes`.
std::string PaddedAllowed(size_t bytes) {
    const std::string head = R"({"isValidUser":true,"pad":")";
    return head + std::string(bytes - head.size() - 2, 'x') + "\"}";
}

// An allowing answer whose other field nests `depth` arrays.
std::string DeepAllowed(size_t depth) {
    return R"({"isValidUser":true,"pad":)" + std::string(depth, '[') + std::string(depth, ']') +
           "}";
}

// The answer is read on the frame thread: past 4 KiB the transfer stops and nothing is
// parsed, and a deep one stops the parse at its depth limit, so neither costs a frame.
TEST_F(VpnCheckerTest, RefusedOrBrokenAnswersShowTheWarning) {
    const struct {
        const char* name;
        int status;
        std::string body;
        const char* logged;
    } cases[] = {
        {"refused", 200, R"({"isValidUser":false})", "= Request responce: "},
        {"server error", 500, R"({"isValidUser":true})", "= Request Error: HTTP 500"},
        {"garbage", 200, "<html>", "Unreadable answer, taken as not allowed: "},
        {"not an object", 200, "[true]", "answer is not a JSON object"},
        {"string true", 200, R"({"isValidUser":"true"})", "= Request responce: "},
        {"5 KiB", 200, PaddedAllowed(5 * 1024),
         "= Request Error: the body is larger than the limit of 4096 bytes"},
        {"10 MB", 200, PaddedAllowed(10'000'000),
         "= Request Error: the body is larger than the limit of 4096 bytes"},
        {"deep", 200, DeepAllowed(1500),
         "Unreadable answer, taken as not allowed: the document is nested deeper than 256 "
         "levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TestServer local;
        local.http().Get("/c/s", [&c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        Launch(local.Url(""));
        ASSERT_TRUE(DialogUp(VpnCheckerController::_MSG_TEXT));
        EXPECT_FALSE(Vpn().isTestPassed());
        EXPECT_FALSE(Vpn().isRetrievingData);
        EXPECT_TRUE(Vpn().isDataRetrieved);
        EXPECT_TRUE(OverlayVisible());
        EXPECT_EQ(Dialogs().pending()->title, "Warning");
        EXPECT_EQ(Dialogs().pending()->buttons, std::vector<std::string>{"Try Again"});
        EXPECT_TRUE(log.Contains("###VpnCheck: VPN not allowed!"));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// An answer just under the limit is still read.
TEST_F(VpnCheckerTest, AnAnswerOfFourKibibytesIsRead) {
    Answer(200, PaddedAllowed(4 * 1024));
    Launch(server.Url(""));
    ASSERT_TRUE(Passed());
    EXPECT_TRUE(log.Contains("###VpnCheck: VPN allowed. Continue."));
}

// The https server redirects; its plain-http target would allow the tunnel.
TEST_F(VpnCheckerTest, RedirectsStayOnHttps) {
    Answer(200, R"({"isValidUser":true})");
    TestServer tls(TestServer::Scheme::Https);
    TestServer elsewhere(TestServer::Scheme::Https);
    elsewhere.http().Get("/c/s", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"isValidUser":true})", "application/json");
    });
    tls.Redirect("/c/s", server.Url("/c/s"));
    tls.Redirect("/tls/c/s", elsewhere.LocalhostUrl("/c/s"));

    Launch(tls.Url(""));
    Vpn().trustedCaFile = TestCaFile();
    ASSERT_TRUE(DialogUp(VpnCheckerController::_MSG_TEXT));
    EXPECT_TRUE(log.Contains(
        "###VpnCheck: = Request Error: refused a redirect that leaves https: " + server.Url("")));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(gets, 0);
    }

    TearDown();
    SetUp();
    Launch(tls.Url("/tls"));
    Vpn().trustedCaFile = TestCaFile();
    ASSERT_TRUE(Passed());
}

TEST_F(VpnCheckerTest, TryAgainAsksAgainAndDismissingQuits) {
    Answer(200, R"({"isValidUser":false})");
    Launch(server.Url(""));
    ASSERT_TRUE(DialogUp(VpnCheckerController::_MSG_TEXT));
    ASSERT_TRUE(Dialogs().Press(0));
    EXPECT_TRUE(log.Contains("###VpnCheck: Try again click"));
    ASSERT_TRUE(DialogUp(VpnCheckerController::_MSG_TEXT));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(gets, 2);
    }
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(Dialogs().Dismiss());
    EXPECT_TRUE(log.Contains("###VpnCheck: Quit app"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(VpnCheckerTest, SilentServerTimesOutWithItsPopup) {
    SilentServer silent;
    Launch(silent.Url());
    Vpn().timeoutSeconds = 0.5f;
    ASSERT_TRUE(DialogUp(VpnCheckerController::message_timeout));
    EXPECT_EQ(Dialogs().pending()->title, "");
    EXPECT_FALSE(Vpn().isRetrievingData);
    EXPECT_FALSE(Vpn().isDataRetrieved);
    EXPECT_FALSE(Vpn().isTestPassed());
    ASSERT_TRUE(Dialogs().Press(0));
    ASSERT_TRUE(DialogUp(VpnCheckerController::message_timeout));
}

TEST_F(VpnCheckerTest, NoInternetAsksForAConnection) {
    Answer(200, R"({"isValidUser":true})");
    Set("android.offline", "true");
    Launch(server.Url(""));
    ASSERT_TRUE(DialogUp(VpnCheckerController::_MSG_NO_INTERNET_TEXT));
    EXPECT_EQ(Dialogs().pending()->title, " ");
    EXPECT_EQ(Dialogs().pending()->buttons, std::vector<std::string>{"Ok"});
    Set("android.offline", "false");
    ASSERT_TRUE(Dialogs().Press(0));
    ASSERT_TRUE(Passed());
}

TEST_F(VpnCheckerTest, FocusAndOverlayTapCheckAgain) {
    Answer(200, R"({"isValidUser":true})");
    Launch(server.Url(""));
    ASSERT_TRUE(Passed());
    Seconds(0.5);
    ASSERT_FALSE(OverlayVisible());

    engine::World::Get().SendApplicationFocus(false);
    EXPECT_TRUE(Vpn().isTestPassed());
    engine::World::Get().SendApplicationFocus(true);
    EXPECT_FALSE(Vpn().isTestPassed());
    EXPECT_TRUE(OverlayVisible()) << "the overlay starts fading in at once";
    ASSERT_TRUE(Passed());

    auto* tap = Vpn()._panel->GetComponentInChildren<engine::Button>(true);
    Vpn().SetIsTestPassed(false);
    tap->Press();
    ASSERT_TRUE(Passed());
    std::lock_guard lock(mutex);
    EXPECT_EQ(gets, 3);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(VpnCheckerTest, FramesStepWhileTheServerHoldsItsAnswer) {
    server.http().Get("/c/s", [this](const httplib::Request&, httplib::Response& res) {
        server.WaitForRelease();
        res.set_content(R"({"isValidUser":true})", "application/json");
    });
    Launch(server.Url(""));
    ASSERT_TRUE(RunUntil([this] { return Vpn().isRetrievingData; }));
    const int64_t before = engine::Time::frameCount();
    Seconds(1);
    EXPECT_GT(engine::Time::frameCount(), before + 50);
    EXPECT_TRUE(Vpn().isRetrievingData);
    server.Release();
    ASSERT_TRUE(Passed());
}

TEST_F(VpnCheckerTest, SettingTheSameValueRaisesNothing) {
    Set("android.interfaces", "lo,eth0");
    Launch(server.Url(""));
    ASSERT_TRUE(Passed());
    Vpn().SetIsTestPassed(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(VpnCheckerTest, OneDetectionWaitsForTheId) {
    Set("android.interfaces", "lo,eth0");
    Set("mediation.consent", "applies");
    Launch(server.Url(""));
    Consent().consentBaseSecondary = "http://consent.spindrop.example";
    Seconds(10);
    EXPECT_FALSE(Vpn().isTestPassed());
    EXPECT_GT(log.Count("###VpnCheck: >> CHECK"), 100);
    EXPECT_EQ(log.Count("UserIdGetter: Enquque task"), 1);
    consent::GDPRPanel& panel =
        *Consent().gameObject().GetComponentInChildren<consent::GDPRPanel>(true);
    panel.Accept();
    Seconds(0.5);
    EXPECT_TRUE(Vpn().isTestPassed());
    EXPECT_EQ(log.Count("###VpnCheck: VPN not detected. Continue."), 1);
    EXPECT_EQ(consent::GAIDGetter::gaid(), "");
}

TEST_F(VpnCheckerTest, AppCheckFindsInstalledVpnPackages) {
    Set("android.packages", "com.example.shieldvpn");
    Launch(server.Url(""));
    EXPECT_TRUE(Vpn().CheckVpnByApplication());
    EXPECT_TRUE(log.Contains("###VpnCheck: VPN Found com.example.shieldvpn"));
    Vpn().packages = {"org.example.none"};
    EXPECT_FALSE(Vpn().CheckVpnByApplication());
    EXPECT_TRUE(log.Contains("###VpnCheck: NO VPN installed"));
}

}  // namespace
}  // namespace spindrop::test
