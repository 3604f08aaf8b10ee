// The stats sender against real servers on 127.0.0.1: what the server decodes, what is
// logged, and what a failing server does to the frames.
#include <atomic>
#include <map>
#include <mutex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/network_stats_sender.h"
#include "analytics/service_fixture.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "foundation/ff_logger_settings.h"
#include "support/test_server.h"

namespace spindrop::test {
namespace {

using analytics::NetworkStatsSender;
using analytics::ServerType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Query = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kGaid = "38400000-8cf0-11bd-b23e-10b96e40000d";

struct Received {
    std::string path;
    Query query;  // decoded by the server, in arrival order
};

class NetworkStatsSenderTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        server.http().Get("/games/progress",
                          [this](const httplib::Request& req, httplib::Response& res) {
                              Received r{req.path, {}};
                              for (const auto& [name, value] : req.params)
                                  r.query.emplace_back(name, value);
                              // Handlers run on server threads while the test thread reads through
                              // Requests(), so the record is built first and the lock covers just
                              // the hand-over.
                              std::lock_guard lock(mutex);
                              received.push_back(std::move(r));
                              res.set_content("{\"ok\":true}", "application/json");
                          });
    }

    NetworkStatsSender& MakeSender(const std::string& base) {
        // This reconfigures the one shared sender and returns a reference to it, so a later call
        // changes the same object. The base must end in a slash because the endpoint name is
        // appended to it: "/games/" is requested as "/games/progress".
        NetworkStatsSender& sender = *NetworkStatsSender::instance();
        sender._serverList[ServerType::newServer] = base;
        return sender;
    }
    NetworkStatsSender& MakeSender() { return MakeSender(server.Url("/games/")); }

    std::vector<Received> Requests() {
        std::lock_guard lock(mutex);
        return received;
    }
    // Frames until `count` answers or errors were logged.
    bool AwaitOutcomes(int count) {
        return FramesUntil([&] {
            // Both totals run over the whole captured log, so callers pass a running total and not
            // the number still expected: after a second send they wait for 2, whether each ended
            // in an answer or an error.
            return log.Count("= Request responce: ") + log.Count("= Request Error: ") >= count;
        });
    }
    std::vector<std::string> RequestStrings() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines()) {
            // These lines appear in the order the requests were made up, which lets the tests
            // index them by submission: [0] is the first report.
            if (line.starts_with("RequestString = "))
                lines.push_back(line);
        }
        return lines;
    }

    TestServer server;
    std::mutex mutex;
    std::vector<Received> received;
};

// httplib keeps parameters sorted by name; the order on the wire is checked on the
// logged request strings.
Query Sorted(Query query) {
    // Pairs compare by name and then by value. Both sides of a comparison have to go through this,
    // since the expected lists are written in submission order.
    std::sort(query.begin(), query.end());
    return query;
}

struct QueryCase {
    const char* label;
    std::function<void(NetworkStatsSender&)> submit;
    Query expected;  // after game_id and gaid
};

TEST_F(NetworkStatsSenderTest, ServerDecodesTheReportAsSubmitted) {
    const std::vector<QueryCase> cases = {
        {"level end",
         [](NetworkStatsSender& s) { s.SubmitScoreAmount(12, 345, true); },
         {{"score", "12"}, {"amount", "345"}, {"is_new_record", "True"}}},
        {"login",
         [](NetworkStatsSender& s) {
             s.SubmitCustomStats({{"type", "fb_login"}}, true);
         },
         {{"type", "fb_login"}, {"is_new_record", "True"}}},
        {"custom stats",
         [](NetworkStatsSender& s) {
             s.SubmitCustomStats({{"a&b", "x=y"}, {"with space", "Привет 東京"}}, false);
         },
         {{"a&b", "x=y"}, {"with space", "Привет 東京"}, {"is_new_record", "False"}}},
        {"amount",
         [](NetworkStatsSender& s) { s.SubmitAmount(9, false); },
         {{"amount", "9"}, {"is_new_record", "False"}}},
    };
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender();
    // The cases share one sender and one server, so nothing is reset between them: case i waits
    // for i + 1 outcomes and then reads requests[i]. Waiting before the next submit keeps the
    // index and the case matched.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        cases[i].submit(sender);
        ASSERT_TRUE(AwaitOutcomes(int(i) + 1));
        const std::vector<Received> requests = Requests();
        ASSERT_EQ(requests.size(), i + 1);
        EXPECT_EQ(requests[i].path, "/games/progress");
        // The two leading parameters are common to all cases; the case adds its own after them,
        // with is_new_record last.
        Query expected = {{"game_id", kPackage}, {"gaid", kGaid}};
        expected.insert(expected.end(), cases[i].expected.begin(), cases[i].expected.end());
        EXPECT_EQ(Sorted(requests[i].query), Sorted(expected));
    }
    EXPECT_THAT(RequestStrings()[0],
                HasSubstr("progress?game_id=com.spindrop.game&gaid=***&score=12&amount=345"
                          "&is_new_record=True"));
    // Index 2 is the custom stats case. The separators inside names and values must be escaped (&
    // as %26, = as %3D), or the server would split "a&b" into two parameters. A space becomes %20,
    // and other text is escaped byte by byte as UTF-8: П is D0 9F, so %D0%9F.
    EXPECT_THAT(RequestStrings()[2],
                HasSubstr("&a%26b=x%3Dy&with%20space=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%20"
                          "%E6%9D%B1%E4%BA%AC&is_new_record=False"));
    EXPECT_TRUE(log.Contains("= Request responce: {\"ok\":true}"));
}

TEST_F(NetworkStatsSenderTest, GaidIsMaskedInTheLogUnlessSensitiveLinesAreOn) {
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender();
    sender.SubmitScore(1, false);
    // No frame runs between the submit and this check: once the id is known, the request string is
    // logged within the call itself.
    ASSERT_EQ(RequestStrings().size(), 1u);
    EXPECT_THAT(RequestStrings()[0], HasSubstr("&gaid=***&score=1"));
    EXPECT_THAT(RequestStrings()[0], Not(HasSubstr(kGaid)));

    auto settings = std::make_unique<foundation::FFLoggerSettings>();
    settings->isLogSensitiveData = true;
    // The settings are registered after the sender has already logged a masked line, so the second
    // line shows that the switch takes effect without a new sender. Resources takes over ownership
    // here.
    engine::Resources::Add("FFLoggerSettings", std::move(settings));
    sender.SubmitScore(2, false);
    ASSERT_EQ(RequestStrings().size(), 2u);
    EXPECT_THAT(RequestStrings()[1], HasSubstr(std::string("&gaid=") + kGaid + "&score=2"));
    // Both requests are let finish while the fixture's server still exists.
    ASSERT_TRUE(AwaitOutcomes(2));
}

TEST_F(NetworkStatsSenderTest, ReportMadeBeforeTheGaidIsSentWithItOnceItArrives) {
    NetworkStatsSender& sender = MakeSender();
    Frames(1);
    sender.SubmitScoreAmount(3, 40, true);
    Frames(10);
    // Without the id the report is held, not sent with a blank one: ten frames pass and no request
    // string has been made up.
    EXPECT_TRUE(RequestStrings().empty());
    // The identifier changes after the report was submitted but before it can leave, and the
    // server is expected to see "custom.id". So game_id is read when the request is made up, not
    // when the report is queued.
    sender.SetAppIdentifier("custom.id");
    SubmitGaid(kGaid);
    ASSERT_TRUE(AwaitOutcomes(1));
    const std::vector<Received> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Sorted(requests[0].query), Sorted({{"game_id", "custom.id"},
                                                 {"gaid", kGaid},
                                                 {"score", "3"},
                                                 {"amount", "40"},
                                                 {"is_new_record", "True"}}));
    sender.SetAppIdentifier("");
    EXPECT_EQ(sender.AppIdentifier(), kPackage);
    EXPECT_TRUE(log.Contains("Set default identifier: com.spindrop.game"));
}

TEST_F(NetworkStatsSenderTest, RefusedConsentSendsNothing) {
    NetworkStatsSender& sender = MakeSender();
    // The sender has to heed the consent answer for this test, so the flag that bypasses it is
    // switched off before the first report. One report is made before the refusal and one after
    // it.
    sender.isIgnoreConsent = false;
    Frames(1);
    sender.SubmitScoreAmount(1, 2, true);
    AnnounceAnalyticsConsent(false);
    SubmitGaid("");
    sender.SubmitScoreAmount(2, 3, true);
    Frames(10);
    EXPECT_TRUE(RequestStrings().empty());
    EXPECT_TRUE(Requests().empty());
}

std::vector<std::string> ScoresSent(const std::vector<std::string>& requestStrings) {
    std::vector<std::string> scores;
    for (const std::string& line : requestStrings) {
        // Each line must contain "&score=", which is 7 characters long; hence the value starts at
        // at + 7 and runs up to the next '&'. In "&score=120&is_new_record=False" with at = 0,
        // that '&' is at 10, so the length is 10 - 0 - 7 = 3 and the result is "120".
        const size_t at = line.find("&score=");
        scores.push_back(line.substr(at + 7, line.find('&', at + 1) - at - 7));
    }
    return scores;
}

TEST_F(NetworkStatsSenderTest, CooldownAccumulatesUntilItEndsOrIsForced) {
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender();
    Frames(1);
    // Nothing was sent before, so no cooldown is running and the 5 goes out at once, starting one.
    sender.SubmitScoreCooldown(5, false);
    Frames(180);  // 3 game seconds
    sender.SubmitScoreCooldown(7, false);
    EXPECT_TRUE(log.Contains("Not submit - cooldown: "));
    // Reports made during the cooldown add up: 7 + 1 = 8, which the forced call below sends as a
    // single report without waiting for the cooldown to end.
    sender.SubmitScoreCooldown(1, false);
    sender.SubmitScoreCooldownForced(false);
    sender.SubmitScoreCooldownForced(false);  // nothing left: nothing sent
    // At the same rate as above, 60 frames to a game second, this is 11 seconds. The accumulated
    // sum was cleared by the forced send, so the next report carries 2 and not 10.
    Frames(660);                              // past the cooldown of the forced send
    sender.SubmitScoreCooldown(2, false);
    EXPECT_THAT(ScoresSent(RequestStrings()), ElementsAre("5", "8", "2"));

    // With this flag a report made during the cooldown is dropped instead of added up. The 4 is
    // lost, the forced call after it finds no score to send, and the count of requests stays at 3.
    sender._isIgnoreOnCooldown = true;
    sender.SubmitScoreCooldown(4, false);
    sender.SubmitScoreAmountCooldownForced(10, false);
    EXPECT_EQ(RequestStrings().size(), 3u);
    ASSERT_TRUE(AwaitOutcomes(3));
}

TEST_F(NetworkStatsSenderTest, TimedMultiplierEndsAtTheFirstReportAfterItExpired) {
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender();
    // The multiplier lasts 60 seconds. At 59 seconds a score of 50 goes out as 100; two more
    // seconds bring the clock to 61, and the same score goes out as 50.
    sender.SetScoreMultiplier(2, 60);
    engine::Clock::Advance(59);
    sender.SubmitScore(50, false);
    engine::Clock::Advance(2);
    sender.SubmitScore(50, false);
    // Set without a duration, the multiplier does not run out: an hour later 50 still becomes 150.
    // It applies to the score alone, so the amount in the same report stays 50.
    sender.SetScoreMultiplier(3);
    engine::Clock::Advance(3600);
    sender.SubmitScoreAmount(50, 50, false);
    EXPECT_THAT(ScoresSent(RequestStrings()), ElementsAre("100", "50", "150"));
    EXPECT_THAT(RequestStrings()[2], HasSubstr("&amount=50&"));
    ASSERT_TRUE(AwaitOutcomes(3));
}

TEST_F(NetworkStatsSenderTest, FailingServersAreLoggedNotRetriedAndFramesGoOn) {
    TestServer failing;
    // Atomic because the handler increments it on a server thread while the test thread reads it.
    std::atomic<int> failingHits{0};
    failing.http().Get("/error/games/progress",
                       [&](const httplib::Request&, httplib::Response& res) {
                           ++failingHits;
                           res.status = 500;
                       });
    failing.http().Get("/large/games/progress",
                       [](const httplib::Request&, httplib::Response& res) {
                           // 10 * 1024 * 1024 is 10485760 bytes, the size named in the log line
                           // checked at the end. The body is one repeated letter so that the
                           // shortened text is easy to predict.
                           res.set_content(std::string(10 * 1024 * 1024, 'x'), "text/plain");
                       });
    SilentServer silent;
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender();

    struct Case {
        std::string base;
        const char* logged;
        bool isSlow;  // the answer takes the whole timeout: frames must go on meanwhile
    };
    const std::vector<Case> cases = {
        {failing.Url("/error/games/"), "= Request Error: ", false},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/games/",
         "= Request Error: ", false},
        {silent.Url() + "games/", "= Request Error: ", true},
        {failing.Url("/large/games/"), "= Request responce: ", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].base);
        sender._serverList[ServerType::newServer] = cases[i].base;
        // Only the silent server should wait out its time-out; a slow build may take more
        // than a second over the large body.
        sender.requestTimeoutSeconds = cases[i].isSlow ? 1 : 60;
        const int64_t frameBefore = engine::Time::frameCount();
        // Three of the cases log the same error text, so each compares with the count taken before
        // its own submit; a plain "contains" would be satisfied by the case before.
        const int before = log.Count(cases[i].logged);
        sender.SubmitScore(int(i), false);
        ASSERT_TRUE(FramesUntil([&] { return log.Count(cases[i].logged) > before; }));
        if (cases[i].isSlow) {
            // The request waits for its one-second limit while the loop keeps running. More than
            // ten frames in that time show that the wait does not block the frame thread.
            EXPECT_GT(engine::Time::frameCount(), frameBefore + 10);
        }
        // A retry would need some frames to show up. After 30 more there must still be exactly one
        // request string per case so far: i + 1.
        Frames(30);
        EXPECT_EQ(RequestStrings().size(), i + 1) << "retried";
    }
    // The same is confirmed from the server's side: the address that answers 500 was asked once.
    EXPECT_EQ(failingHits, 1);
    int answers = 0;
    for (const std::string& line : log.lines()) {
        // The marker may stand after other text in the line, so the comparison starts where it was
        // found. A long answer is logged as its first 1000 characters followed by the full size.
        const size_t at = line.find("= Request responce: ");
        if (at != std::string::npos) {
            ++answers;
            EXPECT_EQ(line.substr(at),
                      "= Request responce: " + std::string(1000, 'x') + "... (10485760 bytes)");
        }
    }
    EXPECT_EQ(answers, 1);
}

TEST_F(NetworkStatsSenderTest, RefusesUnverifiedTlsAndPlainHttpElsewhere) {
    TestServer tls(TestServer::Scheme::Https);
    std::atomic<int> tlsHits{0};
    tls.http().Get("/games/progress",
                   [&](const httplib::Request&, httplib::Response&) { ++tlsHits; });
    SubmitGaid(kGaid);
    // No CA file is set here, so the test server's certificate cannot be verified and the
    // connection ends during the handshake. The handler is therefore never reached and tlsHits
    // stays 0, although the address itself is right.
    NetworkStatsSender& sender = MakeSender(tls.Url("/games/"));
    sender.SubmitScore(1, false);
    ASSERT_TRUE(AwaitOutcomes(1));
    EXPECT_EQ(log.Count("= Request Error: "), 1);
    EXPECT_EQ(tlsHits, 0);

    sender._serverList[ServerType::newServer] = "http://stats.example/games/";
    sender.SubmitScore(2, false);
    EXPECT_TRUE(log.Contains("= Request Error: not an https address"));
}

// The https server redirects; its plain-http target is the test's own stats server.
TEST_F(NetworkStatsSenderTest, RedirectsStayOnHttps) {
    std::atomic<int> elsewhereHits{0};
    TestServer tls(TestServer::Scheme::Https);
    TestServer elsewhere(TestServer::Scheme::Https);
    elsewhere.http().Get("/games/progress",
                         [&](const httplib::Request& req, httplib::Response& res) {
                             // The comparison adds 1 only when the request carries the id, so the
                             // final count of 1 also shows that the query came through the
                             // redirect.
                             elsewhereHits += req.get_param_value("gaid") == kGaid;
                             res.set_content("{}", "application/json");
                         });
    tls.Redirect("/games/progress", server.Url("/games/progress"));
    tls.Redirect("/tls/games/progress", elsewhere.LocalhostUrl("/games/progress"));
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender(tls.Url("/games/"));
    // Without this CA file both requests would fail at the handshake, as in the test above, and
    // the redirects would never be seen.
    sender.trustedCaFile = TestCaFile();

    sender.SubmitScore(1, false);
    ASSERT_TRUE(AwaitOutcomes(1));
    EXPECT_TRUE(
        log.Contains("= Request Error: refused a redirect that leaves https: " + server.Url("")));
    // The target must not have been contacted at all: the redirect is refused before it is
    // followed, so the query with the id never travels over plain http.
    EXPECT_TRUE(Requests().empty());

    // The second path redirects from https to another https server, which is followed, and its
    // body is logged as a normal answer.
    sender._serverList[ServerType::newServer] = tls.Url("/tls/games/");
    sender.SubmitScore(2, false);
    ASSERT_TRUE(AwaitOutcomes(2));
    EXPECT_EQ(log.Count("= Request responce: {}"), 1);
    EXPECT_EQ(elsewhereHits, 1);
}

// The server holds the first report while 149 more are made: the 100 newest wait, the
// others are dropped oldest first, and the ones kept go out in order once it answers.
TEST_F(NetworkStatsSenderTest, ReportsQueuedBehindAHangingServerAreBounded) {
    std::vector<std::string> scores;
    TestServer hanging;
    hanging.http().Get("/games/progress", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string score = req.get_param_value("score");
        // Blocking on score 0 keeps the first request in flight, so the later reports have to
        // queue behind it.
        if (score == "0")
            hanging.WaitForRelease();
        // Locked after the wait, so the mutex is not held for as long as the server hangs.
        std::lock_guard lock(mutex);
        scores.push_back(score);
        res.set_content("{}", "application/json");
    });
    SubmitGaid(kGaid);
    NetworkStatsSender& sender = MakeSender(hanging.Url("/games/"));
    // Report 0 is in flight and 1 to 149 compete for 100 places. Each report from 101 on pushes
    // out the oldest one waiting, so 1 to 49 are dropped and 50 to 149 remain.
    for (int score = 0; score < 150; ++score)
        sender.SubmitScore(score, false);
    // The request string is logged for dropped reports too, so all 150 lines are expected although
    // fewer requests reach the server.
    ASSERT_TRUE(FramesUntil([&] { return RequestStrings().size() == 150; }));
    EXPECT_EQ(log.Count("= Request queue full, the oldest report dropped ("), 49);
    // The number in the line is a running total, so the last of the 49 lines says 49.
    EXPECT_TRUE(log.Contains("= Request queue full, the oldest report dropped (49 dropped)"));

    hanging.Release();
    // One outcome for the report in flight and 100 for those kept; a dropped report logs neither
    // an answer nor an error.
    ASSERT_TRUE(AwaitOutcomes(101));
    std::vector<std::string> expected{"0"};
    for (int score = 50; score < 150; ++score)
        expected.push_back(std::to_string(score));
    std::lock_guard lock(mutex);
    EXPECT_EQ(scores, expected);
}

}  // namespace
}  // namespace spindrop::test
