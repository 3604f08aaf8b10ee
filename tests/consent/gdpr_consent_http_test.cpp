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
// The analytics text tells the tests which source filled the dialog: this one means the download
// was given up or refused, "Server analytics" that it was applied.
constexpr const char* kBuiltInAnalytics = "Facebook, Google, Tarnwell GmbH";

// Points the consent manager at a server on this machine, steps frames until the panel opens and
// reads what it shows. Expected request counts are part of most tests, because a retry too many or
// too few would leave the final text unchanged.
class GdprConsentHttpTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        Set("mediation.consent", "applies");
    }
    void Launch(const std::string& base) {
        BuildStartUpGate();
        // The manager exists only once the gate is built, and no frame has run yet, so the address
        // is in place before the first request.
        Consent().consentBaseSecondary = base;
    }
    consent::GDPRPanel& Panel() {
        // Passing true includes inactive children. The panel stays inactive until the dialog
        // opens, and would not be found before that otherwise.
        return *Consent().gameObject().GetComponentInChildren<consent::GDPRPanel>(true);
    }
    bool DialogShown() {
        return RunUntil([this] { return Panel().gameObject().activeSelf(); });
    }
    std::string AnalyticsText() { return Panel()._textAnalytics->text; }
    // With an encoding given, the body is sent compressed and labelled with that name; without one
    // it goes out as it is.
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
    // Handlers run on the server's threads while the test reads the count on its own, hence the
    // atomic.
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
    // The log shows readable JSON although the server sent compressed bytes, so the body was
    // unpacked before it was logged and parsed.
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
    // Each matching line is cut to start at its fragment, which drops the prefix. Comparing the
    // whole list then checks the order as well, and that no retry is announced after the third
    // failure.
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
    // Six times the 0.5 s pause between attempts, enough for a fourth request to show up if there
    // were one.
    Seconds(3);
    EXPECT_EQ(gets.load(), 3);
}

TEST_F(GdprConsentHttpTest, BadAnswersEndInTheBuiltInTexts) {
    // The three bodies fail at different stages: text that is not JSON, valid JSON of the wrong
    // type, and an object holding 100000 nested arrays, far past the limit of 256 levels.
    const struct {
        const char* name;
        std::string body;
        const char* logged;
    } cases[] = {
        {"garbage", "<html>busy</html>", "Consent document unreadable"},
        {"array", "[1,2,3]", "not a JSON object"},
        {"deep", R"({"data":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "the document is nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log.Clear();
        // A new server for each row, because httplib uses the first handler that matches a path,
        // and a second one registered on a shared server would not be reached.
        TestServer local;
        local.http().Get(kPath, [&c](const httplib::Request&, httplib::Response& res) {
            res.set_content(c.body, "application/json");
        });
        Launch(local.Url(""));
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(AnalyticsText(), kBuiltInAnalytics);
        EXPECT_TRUE(log.Contains(c.logged));
        // The deep body alone is over 200000 characters, so quoting a refused document in full
        // would break this bound.
        for (const std::string& line : log.lines())
            EXPECT_LT(line.size(), 1200u);
    }
}

// A document whose analytics text is the server's, padded out to `bytes`.
std::string DocumentOf(size_t bytes) {
    const std::string head =
        R"({"data":[{"name":"analytics_text","text":"Server analytics"},{"name":"pad","text":")";
    // The closing quote and brackets are the 4 characters subtracted here, so the result is
    // exactly the requested size. The size must be at least that of the head plus 4, or the
    // unsigned subtraction wraps round to a huge count.
    return head + std::string(bytes - head.size() - 4, 'x') + "\"}]}";
}

// Past the limit the transfer stops at once and is not tried again: one GET each.
TEST_F(GdprConsentHttpTest, DocumentsUpToOneMebibyteAreApplied) {
    constexpr size_t kMebibyte = 1024 * 1024;
    // Two limits meet here. Exactly 1048576 bytes are accepted. One byte more still fits the
    // transfer limit of 1048577, so it arrives whole and is refused by its size afterwards. The 20
    // MB body passes the transfer limit and is cut off on the way.
    const struct {
        size_t bytes;
        const char* analytics;
        const char* logged;
    } cases[] = {
        {kMebibyte, "Server analytics", "#GDPR_Consent: Data retrieved OK: "},
        {kMebibyte + 1, kBuiltInAnalytics, "document of 1048577 bytes is too large"},
        {20'000'000, kBuiltInAnalytics,
         "#GDPR_Consent: Consent document unreadable, showing the built-in texts: the body is "
         "larger than the limit of 1048577 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TearDown();
        SetUp();
        log.Clear();
        std::atomic<int> served = 0;
        TestServer local;
        local.http().Get(kPath, [&](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content(DocumentOf(c.bytes), "application/json");
        });
        Launch(local.Url(""));
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(AnalyticsText(), c.analytics);
        EXPECT_TRUE(log.Contains(c.logged));
        // Longer than the 0.5 s retry pause, so a second request would have been counted by now.
        Seconds(2);
        EXPECT_EQ(served.load(), 1);
        EXPECT_EQ(Consent().tryCounter, 1);
    }
}

// The https server redirects; its plain-http target would serve the document.
TEST_F(GdprConsentHttpTest, RedirectsStayOnHttps) {
    // This plain server offers a good document, so its count staying at zero shows that the
    // redirect was refused, not that it was followed and failed.
    ServeOn(kDocument);
    TestServer tls(TestServer::Scheme::Https);
    TestServer elsewhere(TestServer::Scheme::Https);
    elsewhere.http().Get(kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kDocument, "application/json");
    });
    tls.Redirect(kPath, server.Url(kPath));
    // The second route leads to another host name but stays on https, which is allowed.
    tls.Redirect(std::string("/tls") + kPath, elsewhere.LocalhostUrl(kPath));

    Launch(tls.Url(""));
    // Without this file the test server's certificate is refused, as the untrusted row of
    // UnreachableServersAreFailedAttempts shows, and the redirect would never be seen.
    Consent().trustedCaFile = TestCaFile();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(gets.load(), 0);
    EXPECT_EQ(AnalyticsText(), kBuiltInAnalytics);
    // A refused redirect counts as an ordinary failed attempt, so it is tried three times.
    EXPECT_EQ(log.Count("#GDPR_Consent: Can't get data: refused a redirect that leaves https: " +
                        server.Url("")),
              3);

    TearDown();
    SetUp();
    Launch(tls.Url("/tls"));
    Consent().trustedCaFile = TestCaFile();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(AnalyticsText(), "Server analytics");
    EXPECT_EQ(Consent().tryCounter, 1);
}

TEST_F(GdprConsentHttpTest, SlowDripArrivesWhole) {
    server.http().Get(kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/json", [](size_t offset, httplib::DataSink& sink) {
                // The document's 104 characters go out in 13 pieces of 8, each after 2 ms, so the
                // client has to join them before parsing.
                const std::string text = kDocument;
                if (offset >= text.size()) {
                    // Ends the chunked body; until then the client has no sign that the document
                    // is complete.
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
    TestServer untrusted(TestServer::Scheme::Https);
    untrusted.http().Get(kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kDocument, "application/json");
    });
    // The third row cuts the four letters of "http" off the plain server's address and puts
    // "https" in their place. The last row differs from the other tests' plain addresses only in
    // its host: http is accepted for this machine but not for another name.
    const struct {
        const char* name;
        std::string base;
        const char* logged;
    } cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(ClosedPort()), "Can't get data: "},
        {"silent server", silent.Url(), "timed out"},
        {"https to a server that speaks no TLS", "https" + server.Url("").substr(4),
         "Can't get data: "},
        {"https from an untrusted authority", untrusted.Url(""),
         "Can't get data: SSL certificate problem"},
        {"plain http elsewhere", "http://consent.spindrop.example", "not https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log.Clear();
        Launch(c.base);
        // Keeps the silent server affordable: three time-outs of one second and two pauses of half
        // a second make about four seconds, which fits into the frames DialogShown waits.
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
    // Offline time must not use up attempts: no request goes out in these eight seconds, and the
    // same manager carries on by itself once the setting changes.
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
