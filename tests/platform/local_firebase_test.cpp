/*
 * Tests the local versions of four Firebase services: the dependency check, remote config,
 * analytics and crash reporting. A test writes settings, starts a request and runs frames, since
 * the delays pass in simulated time; Flush then lets the object's own callback thread finish
 * before results are read. Remote config takes its values from a file or a loopback HTTP server
 * and shows them only after ActivateAsync, while analytics appends JSON lines to a file in the
 * data folder. The application info is shared by the whole process, so tests that change it put it
 * back.
 */
#include "platform/local_firebase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "platform/local_analytics.h"
#include "platform_fixture.h"

namespace {

using platform::ConfigFormatError;
using platform::ConfigValue;
using platform::DependencyStatus;
using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::TaskOutcome;
using platform::ValueSource;
using ::testing::ElementsAre;

// Adds a scratch folder to the platform fixture. It exists from SetUp to TearDown, so config files
// and analytics output must be read before the test body ends.
class FirebaseTest : public spindrop::test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The test's name is part of the path, so two tests of this class do not meet in one
        // folder even when they run at the same time.
        folder = std::filesystem::temp_directory_path() /
                 ("spindrop-firebase-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        PlatformTest::TearDown();
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file. The returned path therefore names a complete file that can be fetched at once.
        std::ofstream(path) << text;
        return path.string();
    }

    // Fetches and waits for the continuation; records the thread it ran on.
    TaskOutcome Fetch(platform::LocalRemoteConfig& config) {
        // Both locals are written from the callback thread through references. Flush has to come
        // before they are read and before this function returns, or the continuation could write
        // to a dead stack frame.
        std::optional<TaskOutcome> outcome;
        std::thread::id thread;
        config.FetchAsync({}, [&](TaskOutcome o) {
            outcome = o;
            thread = std::this_thread::get_id();
        });
        // 0.6 s is 36 frames, enough to pass the half second that a fetch takes.
        Seconds(0.6);
        config.Flush();
        EXPECT_TRUE(outcome.has_value());
        EXPECT_EQ(thread, config.callbackThreadId());
        // An answer that did not arrive has already failed the expectation above; value_or keeps
        // the read from throwing. No caller expects Canceled, so the caller's own comparison fails
        // too.
        return outcome.value_or(TaskOutcome::Canceled);
    }

    std::filesystem::path folder;
};

TEST_F(FirebaseTest, DependencyCheckFailsAsOftenAsSetThenSucceedsOnItsThread) {
    Set("firebase.dependency_failures", "2");
    platform::LocalFirebaseApp app;
    std::vector<DependencyStatus> answers;
    std::vector<std::thread::id> threads;
    // With two failures set, the three rounds give unavailable, unavailable, available: each check
    // uses up one failure.
    for (int i = 0; i < 3; ++i) {
        app.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            answers.push_back(status);
            threads.push_back(std::this_thread::get_id());
        });
        Frames(2);
        // Flushing before the count makes the absence meaningful: an answer already queued would
        // have been delivered here. After two frames round i still has only the i answers of
        // earlier rounds, for example one answer when i is 1.
        app.Flush();
        EXPECT_EQ(answers.size(), size_t(i));
        Seconds(0.2);
        app.Flush();
    }
    EXPECT_THAT(answers,
                ElementsAre(DependencyStatus::UnavailableOther, DependencyStatus::UnavailableOther,
                            DependencyStatus::Available));
    // The thread is compared as well as the status, because callers must be ready for a
    // continuation that does not run on the main thread.
    EXPECT_THAT(threads, ::testing::Each(app.callbackThreadId()));
    EXPECT_STREQ(platform::DependencyStatusName(DependencyStatus::UnavailableOther),
                 "UnavailableOther");
}

// Follows one key through its three stages: default, fetched but not active, and activated. A key
// found nowhere still gives a value, marked StaticValue, instead of an error.
TEST_F(FirebaseTest, DefaultsAnswerUntilAFetchedValueIsActivated) {
    // The four entries cover a whole number, a string, a boolean and a fraction, so the readings
    // after activation show that each JSON kind converts.
    Set("firebase.remote_config",
        WriteFile("remote.json", R"({"rate_review_delay": 45, "max_placement": "end",
                                     "difficulty_mod": true, "levels": 1.5})"));
    platform::LocalRemoteConfig config;
    config.SetDefaultsAsync(
        {{"rate_review_delay", std::string("90")}, {"isPartOfBonusExperiment", false}});
    EXPECT_EQ(config.GetValue("rate_review_delay").StringValue(), "90");
    EXPECT_EQ(config.GetValue("rate_review_delay").source(), ValueSource::DefaultValue);
    EXPECT_FALSE(config.GetValue("isPartOfBonusExperiment").BooleanValue());
    EXPECT_EQ(config.GetValue("missing").source(), ValueSource::StaticValue);
    EXPECT_THAT(config.Keys(), ElementsAre("isPartOfBonusExperiment", "rate_review_delay"));

    EXPECT_EQ(Fetch(config), TaskOutcome::Completed);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.info().fetchTime.ToUnixSeconds(),
              spindrop::test::TestClockStart().AddSeconds(0.6).ToUnixSeconds());
    // The fetch has succeeded and 45 is already held, but readers keep seeing the default of 90
    // until ActivateAsync. A game can thus choose the moment at which its values change.
    EXPECT_EQ(config.GetValue("rate_review_delay").StringValue(), "90");

    config.ActivateAsync({});
    EXPECT_EQ(config.GetValue("rate_review_delay").LongValue(), 45);
    EXPECT_EQ(config.GetValue("rate_review_delay").source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("max_placement").StringValue(), "end");
    EXPECT_TRUE(config.GetValue("difficulty_mod").BooleanValue());
    EXPECT_DOUBLE_EQ(config.GetValue("levels").DoubleValue(), 1.5);
    // Two defaults and four fetched keys make five, not six, because rate_review_delay is in both
    // sets and counts once.
    EXPECT_EQ(config.Keys().size(), 5u);
}

// Walks through the fetch settings and the sources that cannot be read. The task's outcome and the
// recorded status are separate: a pending fetch completes its task while the status stays Pending.
TEST_F(FirebaseTest, FetchOutcomesFollowTheSetting) {
    struct Case {
        const char* fetch;
        const char* source;
        TaskOutcome outcome;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    const std::string missing = (folder / "missing.json").string();
    const std::string broken = WriteFile("broken.json", "[1, 2");
    // The source pointers come from the two strings above, which must outlive this table. "[1, 2"
    // is an array that is not closed, so the file exists but does not parse, and it ends in the
    // same Error as a file that is not there.
    const Case cases[] = {
        {"failure", "", TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {"throttled", "", TaskOutcome::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {"pending", "", TaskOutcome::Completed, LastFetchStatus::Pending,
         FetchFailureReason::Invalid},
        {"success", missing.c_str(), TaskOutcome::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"success", broken.c_str(), TaskOutcome::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
        {"success", "", TaskOutcome::Completed, LastFetchStatus::Success,
         FetchFailureReason::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fetch) + " " + c.source);
        Set("firebase.fetch", c.fetch);
        Set("firebase.remote_config", c.source);
        // A new object per case keeps the status and failure reason of one row from showing up in
        // the next.
        platform::LocalRemoteConfig config;
        EXPECT_EQ(Fetch(config), c.outcome);
        EXPECT_EQ(config.info().lastFetchStatus, c.status);
        EXPECT_EQ(config.info().lastFetchFailureReason, c.reason);
        config.ActivateAsync({});
        EXPECT_TRUE(config.Keys().empty());
    }
    Set("firebase.fetch", "throttled");
    platform::LocalRemoteConfig throttled;
    // Taken before the fetch starts, so the measured span holds the half second of fetching as
    // well as the hour of throttling: 0.5 + 3600 = 3600.5 s.
    const engine::DateTime asked = engine::DateTime::UtcNow();
    Fetch(throttled);
    // Throttled for an hour from the moment the fetch ended, half a second after it began.
    const double throttledFor = (throttled.info().throttledEndTime - asked).TotalSeconds();
    EXPECT_GE(throttledFor, 3600.5 - 1e-3);
    // The end can be noticed up to one 1/60 s frame late, which makes about 3600.517 s the highest
    // accepted value. The millisecond taken off the lower bound absorbs rounding.
    EXPECT_LE(throttledFor, 3600.5 + 1.0 / 60.0);
}

TEST_F(FirebaseTest, FetchesFromAnAddress) {
    httplib::Server server;
    // One request per connection makes the server close it after answering, so no idle keep-alive
    // connection is left to hold up the shutdown.
    server.set_keep_alive_max_count(1);
    server.Get("/remote.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"inter_delay": "30,5"})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // Waits until the server loop runs, so that both the request and the later stop meet a running
    // server.
    while (!server.is_running())
        std::this_thread::yield();

    Set("firebase.remote_config", "http://127.0.0.1:" + std::to_string(port) + "/remote.json");
    platform::LocalRemoteConfig config;
    std::optional<TaskOutcome> outcome;
    config.FetchAsync({}, [&](TaskOutcome o) { outcome = o; });
    Seconds(0.6);
    // The download is polled on the frames; no thread waits for the answer.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The fetch delay passes in frames, but the network answers in real time, so this loop
    // advances both. The five-second limit turns a lost download into a failed expectation instead
    // of a hang.
    while (!outcome && std::chrono::steady_clock::now() < giveUp) {
        Frames(1);
        config.Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.stop();
    // A std::thread that is still joinable when destroyed ends the process, so the join comes
    // before the end of the scope.
    serving.join();
    EXPECT_EQ(outcome, TaskOutcome::Completed);
    config.ActivateAsync({});
    EXPECT_EQ(config.GetValue("inter_delay").StringValue(), "30,5");
}

// An address that takes the connection and never answers: destroying the stand-in
// mid-download returns while the server still holds the request, and the game's
// continuation is not called from a stand-in that is going away.
TEST_F(FirebaseTest, DestroyingItMidDownloadDoesNotWaitForTheServer) {
    // The port is left at zero, so bind picks a free one and getsockname reads it back into
    // address for the URL. Once listen is called the kernel completes connections by itself,
    // without an accept, and poll can then report the client's arrival.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    Set("firebase.remote_config",
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/remote.json");

    auto config = std::make_unique<platform::LocalRemoteConfig>();
    // Atomic because a continuation would run on the callback thread while this thread reads the
    // flag.
    std::atomic<bool> continued{false};
    config->FetchAsync({}, [&](TaskOutcome) { continued = true; });
    Seconds(0.6);
    pollfd waiting{listener, POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the download never connected";
    // The accepted socket is kept open and unanswered. Closing it would end the download, and the
    // destruction below would no longer happen in the middle of one.
    const int held = accept(listener, nullptr, nullptr);
    ASSERT_GE(held, 0);

    // The destructor runs here on the test's thread. If it waited for the server, the test would
    // stall on this line, as nothing is going to answer.
    config.reset();
    EXPECT_FALSE(continued);
    close(held);
    close(listener);
}

TEST(ConfigValue, BooleanReadingsFollowTheirTwoPatterns) {
    for (const char* yes : {"1", "true", "TRUE", "t", "Yes", "y", "on"}) {
        EXPECT_TRUE(ConfigValue(yes, ValueSource::RemoteValue).BooleanValue()) << yes;
    }
    for (const char* no : {"0", "false", "F", "no", "N", "off", ""}) {
        EXPECT_FALSE(ConfigValue(no, ValueSource::RemoteValue).BooleanValue()) << no;
    }
    // The message itself is checked, which EXPECT_THROW cannot do, hence the explicit try with
    // FAIL for the case where nothing is thrown.
    try {
        ConfigValue("abc", ValueSource::RemoteValue).BooleanValue();
        FAIL() << "no format error";
    } catch (const ConfigFormatError& e) {
        EXPECT_STREQ(e.what(), "ConfigValue 'abc' is not a boolean value");
    }
    // Boolean readings do not trim, so " yes " is an error, whereas LongValue accepts " -42 " with
    // its spaces.
    EXPECT_THROW(ConfigValue(" yes ", ValueSource::RemoteValue).BooleanValue(), ConfigFormatError);
}

TEST(ConfigValue, NumberReadingsRejectTextThatIsNoNumber) {
    EXPECT_EQ(ConfigValue(" -42 ", ValueSource::RemoteValue).LongValue(), -42);
    EXPECT_EQ(ConfigValue("+7", ValueSource::RemoteValue).LongValue(), 7);
    EXPECT_DOUBLE_EQ(ConfigValue("2.5e1", ValueSource::RemoteValue).DoubleValue(), 25.0);
    // Text must be a whole number from end to end: "1.5" is not truncated to 1, and "12x" is not
    // read as 12.
    for (const char* bad : {"abc", "", "1.5", "12x"}) {
        EXPECT_THROW(ConfigValue(bad, ValueSource::RemoteValue).LongValue(), ConfigFormatError)
            << bad;
    }
    EXPECT_THROW(ConfigValue("3,5", ValueSource::RemoteValue).DoubleValue(), ConfigFormatError);
}

TEST_F(FirebaseTest, AnalyticsWritesOneJsonLinePerEventInTheDataFolder) {
    // Configure replaces process-wide state, so the old info is kept and put back after the last
    // event is logged. Until then the data path points into the test's folder.
    const engine::ApplicationInfo saved = engine::Application::info();
    engine::ApplicationInfo info = saved;
    info.persistentDataPath = folder.string();
    engine::Application::Configure(info);

    platform::LocalAnalytics analytics;
    // The explicit int64_t and std::string choose the kind of each parameter. A score passed as
    // the string "120" stays a string in the JSON and is not turned into a number.
    analytics.LogEvent("level_complete", {{platform::kParameterItemId, int64_t(0)},
                                          {"game_id", std::string("com.spindrop.game")},
                                          {"score", std::string("120")}});
    analytics.LogEvent("ad_impression", {{"value", 0.25}});
    engine::Application::Configure(saved);

    std::ifstream file(folder / platform::kAnalyticsFileName);
    std::string first, second, none;
    std::getline(file, first);
    std::getline(file, second);
    // A third read has to fail, which proves that two events made exactly two lines.
    EXPECT_FALSE(std::getline(file, none));
    const auto a = nlohmann::json::parse(first);
    EXPECT_EQ(a["event"], "level_complete");
    EXPECT_EQ(a["parameters"].size(), 3u);
    EXPECT_EQ(a["parameters"][0]["name"], "item_id");
    EXPECT_EQ(a["parameters"][0]["value"], 0);
    EXPECT_EQ(a["parameters"][2]["value"], "120");
    EXPECT_DOUBLE_EQ(nlohmann::json::parse(second)["parameters"][0]["value"].get<double>(), 0.25);
    EXPECT_TRUE(log.Contains("Firebase Analytics: event level_complete"));
}

// A file that takes only part of a record (the file size limit stands in for a full
// disk): the part is cut off again, the failure logged once, later records stay whole.
TEST_F(FirebaseTest, AnalyticsWritesEachRecordWholeOrNotAtAll) {
    const engine::ApplicationInfo saved = engine::Application::info();
    engine::ApplicationInfo info = saved;
    info.persistentDataPath = folder.string();
    engine::Application::Configure(info);
    const std::filesystem::path file = folder / platform::kAnalyticsFileName;

    platform::LocalAnalytics analytics;
    analytics.LogEvent("first", {});
    const auto size = std::filesystem::file_size(file);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered; keeping the hard limit lets the process raise it again
    // without privileges. Ten bytes past the first record leave room for the start of the next one
    // but not for all of it.
    const rlimit tight{rlim_t(size + 10), limit.rlim_max};
    // SIGXFSZ ends the process by default. While it is ignored, a write past the limit fails with
    // an error that the analytics code can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    analytics.LogEvent("cut_short", {{"value", 1.5}});
    // A second failing event is needed to show that the message is logged once and not per
    // failure.
    analytics.LogEvent("cut_short_again", {});
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    analytics.LogEvent("after", {});
    engine::Application::Configure(saved);

    std::ifstream in(file);
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::json::parse(line)["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "after"}));
    EXPECT_EQ(log.Count("Firebase Analytics: cannot write to " + file.string()), 1);
}

TEST_F(FirebaseTest, CrashlyticsLogsItsStartOnce) {
    platform::LocalCrashlytics crashlytics;
    EXPECT_FALSE(crashlytics.isCollecting());
    crashlytics.Initialize();
    // The second call has to be harmless: collecting stays on and the start message is not logged
    // again.
    crashlytics.Initialize();
    EXPECT_TRUE(crashlytics.isCollecting());
    EXPECT_EQ(log.Count("Crashlytics: crash reporting active"), 1);
}

}  // namespace
