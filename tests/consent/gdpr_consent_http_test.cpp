// The consent document download against a real server on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "consent/consent_fixture.h"
#include "consent/gdpr_panel.h"
#include "engine/core/game_object.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPath = "/gdpr_consent_games_2/gdpr_game_data_kvd.json";
constexpr const char* kDocument = R"({"data":[{"name":"main_text","text":"Server body"},)"
                                  R"({"name":"analytics_text","text":"Server analytics"}]})";
constexpr const char* kBuiltInAnalytics = "Facebook, Google, Tarnwell GmbH";

class GdprConsentHttpTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        Set("mediation.consent", "applies");
    }
    void Launch(const std::string& base) {
        BuildStartUpGate();
        Consent().consentBaseSecondary = base;
    }
    consent::GDPRPanel& Panel() {
        return *Consent().gameObject().GetComponentInChildren<consent::GDPRPanel>(true);
    }
    bool DialogShown() {
        return RunUntil([this] { return Panel().gameObject().activeSelf(); });
    }
    std::string AnalyticsText() { return Panel()._textAnalytics->text; }
    void ServeOn(const std::string& body, const char* encoding = nullptr) {
        server.http().Get(
            kPath, [this, body, encoding](const httplib::Request& req, httplib::Response& res) {
                ++gets;
                acceptEncoding = req.get_header_value("Accept-Encoding");
                if (encoding) {
                    res.set_content(Compress(body, true), "application/json");
                    res.set_header("Content-Encoding", encoding);
                } else {
                    res.set_content(body, "application/json");
                }
            });
    }

    TestServer server;
    std::atomic<int> gets = 0;
    std::string acceptEncoding;
};

TEST_F(GdprConsentHttpTest, GzipDocumentFillsTheDialog) {
    ServeOn(kDocument, "gzip");
    Launch(server.Url(""));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(AnalyticsText(), "Server analytics");
    EXPECT_EQ(gets.load(), 1);
    EXPECT_NE(acceptEncoding.find("gzip"), std::string::npos);
    EXPECT_NE(acceptEncoding.find("deflate"), std::string::npos);
    EXPECT_TRUE(log.Contains("#GDPR_Consent: Request data (1)..."));
    EXPECT_TRUE(log.Contains("#GDPR_Consent: Data retrieved OK: " + std::string(kDocument)));
    EXPECT_TRUE(log.Contains("gzip application/json " + std::string(kDocument)));
}

TEST_F(GdprConsentHttpTest, ThreeFailuresShowTheBuiltInTexts) {
    server.http().Get(kPath, [this](const httplib::Request&, httplib::Response& res) {
        ++gets;
        res.status = 404;
    });
    Launch(server.Url(""));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(gets.load(), 3);
    EXPECT_EQ(AnalyticsText(), kBuiltInAnalytics);
    std::vector<std::string> attempts;
    for (const std::string& line : log.lines()) {
        for (const char* fragment : {"Request data (", "ERR: ", "Retry "}) {
            if (line.find(fragment) != std::string::npos)
                attempts.push_back(line.substr(line.find(fragment)));
        }
    }
    EXPECT_EQ(attempts, (std::vector<std::string>{"Request data (1)...", "ERR: NotFound",
                                                  "Retry 2 in 0.5 sec...", "Request data (2)...",
                                                  "ERR: NotFound", "Retry 3 in 0.5 sec...",
                                                  "Request data (3)...", "ERR: NotFound"}));
    Seconds(3);
    EXPECT_EQ(gets.load(), 3);
}

TEST_F(GdprConsentHttpTest, BadAnswersEndInTheBuiltInTexts) {
    std::string big(10 * 1024 * 1024, 'x');
    big = R"({"data":[{"name":"analytics_text","text":")" + big + "\"}]}";
    const struct {
        const char* name;
        std::string body;
        const char* logged;
    } cases[] = {
        {"garbage", "<html>busy</html>", "Consent document unreadable"},
        {"array", "[1,2,3]", "not a JSON object"},
        {"ten megabytes", big, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log.Clear();
        TestServer local;
        local.http().Get(kPath, [&c](const httplib::Request&, httplib::Response& res) {
            res.set_content(c.body, "application/json");
        });
        Launch(local.Url(""));
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(AnalyticsText(), kBuiltInAnalytics);
        EXPECT_TRUE(log.Contains(c.logged));
        for (const std::string& line : log.lines())
            EXPECT_LT(line.size(), 1200u);
    }
}

TEST_F(GdprConsentHttpTest, SlowDripArrivesWhole) {
    server.http().Get(kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/json", [](size_t offset, httplib::DataSink& sink) {
                const std::string text = kDocument;
                if (offset >= text.size()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(2ms);
                sink.write(text.data() + offset, std::min<size_t>(8, text.size() - offset));
                return true;
            });
    });
    Launch(server.Url(""));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(AnalyticsText(), "Server analytics");
}

TEST_F(GdprConsentHttpTest, UnreachableServersAreFailedAttempts) {
    SilentServer silent;
    TestServer selfSigned(TestServer::Scheme::Https);
    selfSigned.http().Get(kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kDocument, "application/json");
    });
    const struct {
        const char* name;
        std::string base;
        const char* logged;
    } cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(ClosedPort()), "Can't get data: "},
        {"silent server", silent.Url(), "timed out"},
        {"https to a server that speaks no TLS", "https" + server.Url("").substr(4),
         "Can't get data: "},
        {"self-signed https", selfSigned.Url(""), "Can't get data: SSL certificate problem"},
        {"plain http elsewhere", "http://consent.spindrop.example", "not https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log.Clear();
        Launch(c.base);
        Consent().requestTimeoutSeconds = 1;
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(Consent().tryCounter, 3);
        EXPECT_EQ(AnalyticsText(), kBuiltInAnalytics);
        EXPECT_EQ(log.Count(c.logged), 3);
    }
}

TEST_F(GdprConsentHttpTest, WaitsForTheInternetFirst) {
    ServeOn(kDocument);
    Set("android.offline", "true");
    Launch(server.Url(""));
    Seconds(8);
    EXPECT_EQ(gets.load(), 0);
    EXPECT_TRUE(log.Contains("###GDPRConsent: Check internet connection..."));
    Set("android.offline", "false");
    ASSERT_TRUE(DialogShown());
    EXPECT_TRUE(log.Contains("###GDPRConsent: Internet connection wait - OK!"));
    EXPECT_EQ(AnalyticsText(), "Server analytics");
}

}  // namespace
}  // namespace spindrop::test
