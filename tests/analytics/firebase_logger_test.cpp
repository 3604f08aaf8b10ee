// The consent gate of the analytics channels, seen where the events land: analytics.jsonl.
#include <locale>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/firebase_crashlytics.h"
#include "analytics/firebase_logger.h"
#include "analytics/service_fixture.h"
#include "analytics/umeng_manager.h"
#include "engine/core/objects.h"
#include "engine/core/world.h"
#include "platform/service.h"
#include "platform/umeng_agent.h"

namespace spindrop::test {
namespace {

using analytics::FirebaseLogger;
using ::testing::ElementsAre;

class FirebaseLoggerTest : public ServiceTest {
protected:
    // The logger is reached through a shared instance, so the flag is set before any event is
    // logged: it decides whether consent matters at all.
    FirebaseLogger& MakeLogger(bool isIgnoreConsent) {
        FirebaseLogger& logger = *FirebaseLogger::instance();
        logger.isIgnoreConsent = isIgnoreConsent;
        return logger;
    }
    void LogNamed(FirebaseLogger& logger, const std::string& name) {
        logger.SubmitCustomStats({{"n", name}}, name);
    }
};

// Never means that no announcement is made at all, which is not a refusal. The fixture has a
// member named Consent too; before :: only types and namespaces are looked up, so Consent::Never
// still finds this enum.
enum class Consent { Granted, Refused, Never };

struct GateCase {
    bool isIgnoreConsent;
    Consent consent;
    bool isFirebaseFirst;  // ready before the event is logged, or only after it
    bool isSent;
};

class FirebaseLoggerGateTest : public FirebaseLoggerTest,
                               public ::testing::WithParamInterface<GateCase> {};

TEST_P(FirebaseLoggerGateTest, SendsOnlyWhenConsentAllowsAndFirebaseIsReady) {
    const GateCase c = GetParam();
    FirebaseLogger& logger = MakeLogger(c.isIgnoreConsent);
    Frames(1);
    if (c.isFirebaseFirst)
        ReadyFirebase();
    // Logged before consent is announced, so the event has to be held unless consent is ignored
    // and Firebase is ready.
    logger.SubmitScore(5, false);
    if (c.consent != Consent::Never)
        AnnounceAnalyticsConsent(c.consent == Consent::Granted);
    if (!c.isFirebaseFirst)
        ReadyFirebase();
    // Gives a held event several frames to leave, so that a count of 0 means it was withheld and
    // not merely late.
    Frames(5);
    EXPECT_EQ(AnalyticsEvents().size(), c.isSent ? 1u : 0u);
    if (!c.isSent)
        return;
    // Later events go out at once.
    logger.SubmitScore(6, false);
    // No frame has run since the call, so the event went out inside it.
    EXPECT_EQ(AnalyticsEvents().size(), 2u);
}

// All 2 x 3 x 2 combinations. An event is sent if consent is ignored or granted; whether Firebase
// is ready before or after makes no difference.
INSTANTIATE_TEST_SUITE_P(Gate, FirebaseLoggerGateTest,
                         ::testing::Values(GateCase{true, Consent::Granted, true, true},
                                           GateCase{true, Consent::Granted, false, true},
                                           GateCase{true, Consent::Refused, true, true},
                                           GateCase{true, Consent::Refused, false, true},
                                           GateCase{true, Consent::Never, true, true},
                                           GateCase{true, Consent::Never, false, true},
                                           GateCase{false, Consent::Granted, true, true},
                                           GateCase{false, Consent::Granted, false, true},
                                           GateCase{false, Consent::Refused, true, false},
                                           GateCase{false, Consent::Refused, false, false},
                                           GateCase{false, Consent::Never, true, false},
                                           GateCase{false, Consent::Never, false, false}));

TEST_F(FirebaseLoggerTest, HeldEventsLeaveInOrderOneAFrameFromOneTask) {
    FirebaseLogger& logger = MakeLogger(false);
    for (const char* name : {"first", "second", "third"})
        LogNamed(logger, name);
    // Three events, one line: the first starts the waiting task and the others join its queue.
    EXPECT_EQ(log.Count("Start waiting for send queue!"), 1);
    ReadyFirebase();
    EXPECT_TRUE(AnalyticsEvents().empty());

    AnnounceAnalyticsConsent(true);
    // Running totals, not events per frame: 1, 2, 3 is one event on each of the first three
    // frames, then nothing more.
    std::vector<size_t> sentPerFrame;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        sentPerFrame.push_back(AnalyticsEvents().size());
    }
    EXPECT_THAT(sentPerFrame, ElementsAre(1, 2, 3, 3, 3));
    EXPECT_THAT(AnalyticsEventNames(), ElementsAre("first", "second", "third"));
    EXPECT_EQ(log.Count("Start waiting for send queue!"), 1);
}

TEST_F(FirebaseLoggerTest, EventsLoggedWhileTheQueueDrainsJoinItsEnd) {
    FirebaseLogger& logger = MakeLogger(false);
    ReadyFirebase();
    for (const char* name : {"first", "second", "third"})
        LogNamed(logger, name);
    AnnounceAnalyticsConsent(true);
    Frames(1);
    ASSERT_EQ(AnalyticsEvents().size(), 1u);
    // Both gates are open now, but second and third still wait. Sending this one at once would put
    // it ahead of them, so it has to join the queue.
    LogNamed(logger, "fourth");
    Frames(5);
    EXPECT_THAT(AnalyticsEventNames(), ElementsAre("first", "second", "third", "fourth"));
}

TEST_F(FirebaseLoggerTest, RefusalDropsHeldAndLaterEvents) {
    FirebaseLogger& logger = MakeLogger(false);
    ReadyFirebase();
    LogNamed(logger, "held");
    AnnounceAnalyticsConsent(false);
    Frames(3);
    // Tells a refusal from an answer still awaited: this event must not be held either.
    LogNamed(logger, "later");
    Frames(3);
    EXPECT_TRUE(AnalyticsEvents().empty());
    // The held event is gone from the queue, not just unsent, so a later grant could not release
    // it.
    EXPECT_EQ(logger.queuedEvents(), 0u);
}

TEST_F(FirebaseLoggerTest, ChannelStartedAfterBothAnnouncementsSends) {
    // Both announcements are over before this test asks for the logger, so it has to pick up the
    // present state and not wait for an event.
    AnnounceAnalyticsConsent(true);
    ReadyFirebase();
    FirebaseLogger& logger = MakeLogger(false);
    Frames(1);
    LogNamed(logger, "late");
    EXPECT_THAT(AnalyticsEventNames(), ElementsAre("late"));
}

TEST_F(FirebaseLoggerTest, ChannelStartedBeforeTheConsentManagerHearsItLater) {
    // Takes the consent manager away, with a frame for the destruction to complete, so the logger
    // starts without one.
    engine::Destroy(Consent().gameObject());
    Frames(1);
    FirebaseLogger& logger = MakeLogger(false);
    ReadyFirebase();
    LogNamed(logger, "early");
    Frames(3);
    // Consent comes only now, after frames in which the event was held; it must still go.
    AnnounceAnalyticsConsent(true);
    Frames(3);
    EXPECT_THAT(AnalyticsEventNames(), ElementsAre("early"));
}

TEST_F(FirebaseLoggerTest, ScoreAndAmountParametersInOrder) {
    FirebaseLogger& logger = MakeLogger(true);
    ReadyFirebase();
    logger.SubmitScoreAmount(120, 7, true);
    const std::vector<nlohmann::json> events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "level_complete");
    // Compares order and types as well: item_id is the number 0, while score and amount are text.
    EXPECT_EQ(events[0]["parameters"], nlohmann::json::parse(R"([{"name":"item_id","value":0},
                                        {"name":"game_id","value":"com.spindrop.game"},
                                        {"name":"score","value":"120"},
                                        {"name":"amount","value":"7"}])"));
}

TEST_F(FirebaseLoggerTest, LevelCompleteCarriesTheLevelValuesAsText) {
    FirebaseLogger& logger = MakeLogger(true);
    ReadyFirebase();
    logger.LogLevelComplete(4, 12.5f, "normal", "hard");
    const std::vector<nlohmann::json> events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    // dump() keeps the quotes of text values, which shows that the level is text, "4", and item_id
    // a plain 0.
    std::vector<std::string> pairs;
    for (const nlohmann::json& p : events[0]["parameters"])
        pairs.push_back(p["name"].get<std::string>() + "=" + p["value"].dump());
    EXPECT_THAT(pairs, ElementsAre("item_id=0", R"(game_id="com.spindrop.game")",
                                   R"(item_name="level_complete")", R"(level="4")",
                                   R"(completition_time="12.5")", R"(game_mode="normal")",
                                   R"(difficulty="hard")"));
}

// A culture writing "," for the decimal point and "." between thousands.
class CommaCulture final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three, so 1234567 would become 1.234.567 if the grouping were applied; the test
    // expects it without.
    std::string do_grouping() const override { return "\3"; }
};

// The level time in the general format of the current culture: the shortest text that
// reads back as the same float, with that culture's decimal point and no grouping.
TEST_F(FirebaseLoggerTest, LevelTimeIsTheShortestTextInTheCurrentCulture) {
    struct Case {
        float time;
        const char* pointText;
        const char* commaText;
    };
    const Case cases[] = {
        {123.4567f, "123.4567", "123,4567"}, {12.5f, "12.5", "12,5"}, {0.1f, "0.1", "0,1"},
        {1234567.0f, "1234567", "1234567"},  {60.0f, "60", "60"},
    };
    FirebaseLogger& logger = MakeLogger(true);
    ReadyFirebase();
    const std::locale before = std::locale::global(std::locale::classic());
    for (const bool comma : {false, true}) {
        // The locale owns the facet and deletes it, as its reference count starts at 0.
        if (comma)
            std::locale::global(std::locale(std::locale::classic(), new CommaCulture));
        for (const Case& c : cases)
            logger.LogLevelComplete(1, c.time, "normal", "easy");
    }
    // Restored before the checks, because a failing ASSERT_EQ leaves the test at once and would
    // pass the comma on to later tests.
    std::locale::global(before);
    const std::vector<nlohmann::json> events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 2 * std::size(cases));
    // The five cases come twice, first with a point and then with a comma: event 6 is case 1,
    // 12.5, expected as "12,5".
    for (size_t i = 0; i < events.size(); ++i) {
        const Case& c = cases[i % std::size(cases)];
        const char* expected = i < std::size(cases) ? c.pointText : c.commaText;
        // Place 4 follows item_id, game_id, item_name and level.
        EXPECT_EQ(events[i]["parameters"][4]["name"], "completition_time");
        EXPECT_EQ(events[i]["parameters"][4]["value"], expected) << c.time;
    }
}

// Fails every event named "bad"; records the others.
class FlakyAnalytics final : public platform::IAnalytics {
public:
    // Keeps a reference, so the vector must live as long as events can arrive.
    explicit FlakyAnalytics(std::vector<std::string>& sent) : sent_(sent) {}
    void LogEvent(const std::string& name,
                  const std::vector<platform::AnalyticsParameter>&) override {
        if (name == "bad")
            throw std::runtime_error("SDK refused the event");
        sent_.push_back(name);
    }

private:
    std::vector<std::string>& sent_;
};

TEST_F(FirebaseLoggerTest, AThrowingSendIsLoggedAndTheQueueGoesOn) {
    std::vector<std::string> sent;
    platform::Service<platform::IAnalytics>::Install(std::make_unique<FlakyAnalytics>(sent));
    FirebaseLogger& logger = MakeLogger(false);
    ReadyFirebase();
    for (const char* name : {"one", "bad", "two"})
        LogNamed(logger, name);
    AnnounceAnalyticsConsent(true);
    Frames(5);
    // The failed event does not hold up the one behind it.
    EXPECT_THAT(sent, ElementsAre("one", "two"));
    EXPECT_TRUE(log.Contains("send of bad failed: SDK refused the event"));

    // The queue is empty now, so these go straight out; the exception must not reach the caller
    // here either.
    LogNamed(logger, "bad");
    LogNamed(logger, "after");
    EXPECT_THAT(sent, ElementsAre("one", "two", "after"));
}

TEST_F(ServiceTest, CrashReportingStartsOnceFirebaseIsReady) {
    auto& crashlytics = platform::Service<platform::ICrashlytics>::Get();
    analytics::FirebaseCrashlytics::instance();
    Frames(1);
    EXPECT_TRUE(log.Contains("Crashlytics Init"));
    EXPECT_FALSE(crashlytics.isCollecting());
    ReadyFirebase();
    EXPECT_TRUE(crashlytics.isCollecting());
}

TEST_F(ServiceTest, UmengHearsPauseResumeAndQuit) {
    auto agent = std::make_unique<platform::LocalUmengAgent>();
    // Taken before the move, so the counts can be read while the service owns the agent.
    platform::LocalUmengAgent& umeng = *agent;
    platform::Service<platform::IUmengAgent>::Install(std::move(agent));
    analytics::UmengManager::instance();
    Frames(1);
    engine::World::Get().SendApplicationPause(true);
    engine::World::Get().SendApplicationPause(false);
    engine::World::Get().SendApplicationPause(true);
    EXPECT_EQ(umeng.pauses, 2);
    EXPECT_EQ(umeng.resumes, 1);
    EXPECT_EQ(umeng.kills, 0);
    // Quit is heard on shutdown; a pause alone must not count as one, hence the 0 above.
    engine::World::Get().Shutdown();
    EXPECT_EQ(umeng.kills, 1);
    EXPECT_TRUE(log.Contains("Umeng:----onPause"));
    EXPECT_TRUE(log.Contains("Umeng:----onResume"));
}

}  // namespace
}  // namespace spindrop::test
