/*
 * Runs the controller from start-up to delivery and checks what it logs, which value answers a
 * read, and the order in which callbacks run. A successful fetch leads to activation, activation
 * sets the updated flag, and a later frame runs matching scene actions, then onUpdated, then
 * queued tasks. HeldActivation stretches the gap between fetch and activation so that tests can
 * act inside it. The parameterised suites cover fetches that end without an update, where defaults
 * must keep answering.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "platform/service.h"
#include "remote_config_fixture.h"

namespace spindrop::test {
namespace {

using analytics::FirebaseRemoteConfigController;
using analytics::OnInitAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logged once each whatever the outcome, since they come before the fetch result is known.
constexpr const char* kStartLines[] = {
    "### [FirebaseRemote]: InitializeFirebase",
    "### [FirebaseRemote]: RemoteConfig configured and ready!",
    "### [FirebaseRemote]: Fetching data...",
};

// One configured outcome, the log lines expected exactly once for it, and whether the controller
// should then count as updated.
struct FetchCase {
    const char* outcome;  // firebase.fetch
    std::vector<std::string> lines;
    bool updates;
};

class FetchOutcome : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcome, LogsItsLinesAndUpdatesOnlyOnSuccess) {
    Set("firebase.fetch", GetParam().outcome);
    auto& controller = StartController({{"difficulty_mod", "true"}});
    int updates = 0;
    std::vector<std::string> ran;
    controller.onUpdated.add([&] { ++updates; });
    controller.ExecuteWhenInited([&] { ran.push_back("queued"); });
    StepSeconds(3);

    for (const char* line : kStartLines)
        EXPECT_EQ(log.Count(line), 1) << line;
    for (const std::string& line : GetParam().lines)
        EXPECT_EQ(log.Count(line), 1) << line;
    EXPECT_EQ(controller.isUpdated(), GetParam().updates);
    EXPECT_EQ(updates, GetParam().updates ? 1 : 0);
    // A queued task depends on the update itself, not on the fetch ending: after a failed fetch it
    // has still not run when the three seconds are over.
    EXPECT_EQ(ran.size(), GetParam().updates ? 1u : 0u);
    // No fetched values either way: registered and read defaults answer.
    EXPECT_TRUE(controller.GetValue<bool>("difficulty_mod", false));
    EXPECT_FLOAT_EQ(controller.GetValue<float>("difficulty_grow_per_level_min", 0.04f), 0.04f);
    // This test registers no such key, so "2" rather than the empty read default shows that the
    // controller brings defaults of its own.
    EXPECT_EQ(controller.GetValue<std::string>("rewarded_count_1", ""), "2");
}

// The pending case logs a completed fetch and still expects no update, so completion alone must
// not be taken for success.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcome,
    ::testing::Values(
        FetchCase{"success",
                  {"### [FirebaseRemote]: Fetch completed successfully!",
                   "Remote data loaded and ready (last fetch time 2026-01-31 12:00:00).",
                   "### [FirebaseRemote]: Data loaded!"},
                  true},
        FetchCase{"failure",
                  {"### [FirebaseRemote]: Fetch encountered an error.",
                   "Fetch failed for unknown reason"},
                  false},
        FetchCase{"throttled",
                  {"### [FirebaseRemote]: Fetch encountered an error.",
                   "Fetch throttled until 2026-01-31 13:00:00"},
                  false},
        FetchCase{"pending",
                  {"### [FirebaseRemote]: Fetch completed successfully!",
                   "Latest Fetch call still pending."},
                  false}),
    [](const auto& test) { return std::string(test.param.outcome); });

class RemoteConfigFlow : public RemoteConfigTest {};

// The fetched mode "hard" equals its valueCheck, so that action runs; other is fetched as "b" but
// checked against "a", so its action is skipped and only logged.
TEST_F(RemoteConfigFlow, ListenersReadFetchedValuesAfterSceneActionsAndBeforeQueuedTasks) {
    Set("firebase.remote_config",
        RemoteFile(R"({"difficulty_grow_per_level_min": "0.07", "mode": "hard", "other": "b"})"));
    std::vector<std::string> order;
    std::vector<OnInitAction> actions(2);
    actions[0].key = "mode";
    actions[0].valueCheck = "hard";
    actions[0].action.add([&] { order.push_back("mode action"); });
    actions[1].key = "other";
    actions[1].valueCheck = "a";
    actions[1].action.add([&] { order.push_back("other action"); });
    auto& controller = StartController({}, std::move(actions));
    controller.ExecuteWhenInited([&] { order.push_back("queued"); });
    controller.onUpdated.add([&] {
        order.push_back("updated " + std::to_string(controller.GetValue<float>(
                                         "difficulty_grow_per_level_min", 0.04f)));
    });

    StepUntilUpdated();
    // std::to_string prints six decimals, so a listener that read the fetched 0.07 gives
    // "0.070000"; the read default would have given "0.040000".
    EXPECT_THAT(order, ElementsAre("mode action", "updated 0.070000", "queued"));
    EXPECT_TRUE(log.Contains("event mode is triggered! Value OK!"));
    EXPECT_TRUE(log.Contains("event other is NOT triggered! Value mismatch"));
    // Another 60 frames after delivery would expose a second round of actions, listeners or tasks.
    StepSeconds(1);
    EXPECT_EQ(order.size(), 3u) << "onUpdated is raised once";
}

// The local SDK with activation held until the test lets it finish.
class HeldActivation final : public platform::IRemoteConfig {
public:
    void SetDefaultsAsync(const std::map<std::string, platform::ConfigDefault>& d) override {
        local.SetDefaultsAsync(d);
    }
    void FetchAsync(engine::TimeSpan expiration,
                    std::function<void(platform::TaskOutcome)> continuation) override {
        local.FetchAsync(expiration, std::move(continuation));
    }
    void ActivateAsync(std::function<void()> completion) override {
        // The lock lets one thread store the completion while the test thread polls activating().
        // Nothing is passed on to the local SDK yet, so fetched values stay inactive until
        // Finish().
        std::lock_guard lock(mutex_);
        held_ = std::move(completion);
    }
    platform::ConfigInfo info() const override { return local.info(); }
    std::set<std::string> Keys() const override { return local.Keys(); }
    platform::ConfigValue GetValue(const std::string& key) const override {
        return local.GetValue(key);
    }
    bool activating() {
        std::lock_guard lock(mutex_);
        return bool(held_);
    }
    // Moves the held completion out and hands it to the local SDK, which then activates for real.
    // The exchange leaves held_ empty, so activating() is false afterwards; call this only once
    // activating() has been true, or an empty function is passed on.
    void Finish() {
        std::function<void()> completion;
        {
            std::lock_guard lock(mutex_);
            completion = std::exchange(held_, {});
        }
        // Runs after the lock is released: std::mutex is not recursive, so a completion that came
        // back into this object would otherwise deadlock.
        local.ActivateAsync(std::move(completion));
    }

    platform::LocalRemoteConfig local;

private:
    std::mutex mutex_;
    std::function<void()> held_;
};

// Holds activation after the fetch has ended and checks that neither the flag nor a listener moves
// before the new value can be read.
TEST_F(RemoteConfigFlow, UpdateWaitsForActivationSoListenersNeverSeeOldValues) {
    auto owned = std::make_unique<HeldActivation>();
    // Taken before ownership moves to the service, so that the test can still steer the installed
    // object.
    HeldActivation& config = *owned;
    platform::Service<platform::IRemoteConfig>::Install(std::move(owned));
    Set("firebase.remote_config", RemoteFile(R"({"difficulty_grow_per_level_min": "0.09"})"));
    auto& controller = StartController();
    std::vector<float> heard;
    controller.onUpdated.add([&] {
        heard.push_back(controller.GetValue<float>("difficulty_grow_per_level_min", 0.04f));
    });
    const auto step = [&] {
        Step();
        config.local.Flush();
    };
    // Waits up to 180 frames, three seconds of game time, for the controller to ask for
    // activation.
    for (int frame = 0; frame < 180 && !config.activating(); ++frame)
        step();
    ASSERT_TRUE(config.activating());
    // Ten more frames with activation still held show that passing frames alone do not bring the
    // update.
    for (int frame = 0; frame < 10; ++frame)
        step();
    EXPECT_FALSE(controller.isUpdated());
    EXPECT_TRUE(heard.empty());

    config.Finish();
    step();
    EXPECT_TRUE(controller.isUpdated());
    // A single entry of 0.09 proves two things: the listener ran once, and it read the fetched
    // value rather than the 0.04 default.
    EXPECT_THAT(heard, ElementsAre(0.09f));
}

// Hands in tasks at four moments: before the fetch, between flag and delivery, from inside a
// listener, and after delivery.
TEST_F(RemoteConfigFlow, TasksKeepTheirCallOrderAroundTheWorkersFlag) {
    // The flag is set between two frames: when the held activation finishes.
    auto owned = std::make_unique<HeldActivation>();
    HeldActivation& config = *owned;
    platform::Service<platform::IRemoteConfig>::Install(std::move(owned));
    auto& controller = StartController();
    std::vector<std::string> order;
    controller.ExecuteWhenInited([&] { order.push_back("before the fetch"); });
    controller.onUpdated.add([&] {
        order.push_back("updated");
        controller.ExecuteWhenInited([&] { order.push_back("from a listener"); });
    });
    const auto step = [&] {
        Step();
        config.local.Flush();
    };
    for (int frame = 0; frame < 180 && !config.activating(); ++frame)
        step();
    config.Finish();
    // No frame has run since Finish(), yet the flag is already set while the order is still empty:
    // setting the flag and delivering are separate steps.
    ASSERT_TRUE(controller.isUpdated());
    ASSERT_THAT(order, IsEmpty()) << "the worker has set its flag; WaitInit has not run";
    // The flag alone must not make a task run at once, or it would overtake the listeners and the
    // task queued earlier.
    controller.ExecuteWhenInited([&] { order.push_back("between flag and delivery"); });
    EXPECT_THAT(order, IsEmpty());

    step();
    controller.ExecuteWhenInited([&] { order.push_back("after"); });
    // Listeners go first, then the two waiting tasks in call order, then the one the listener
    // added during delivery. The last task runs inside its own call, as no step follows it.
    EXPECT_THAT(order, ElementsAre("updated", "before the fetch", "between flag and delivery",
                                   "from a listener", "after"));
}

TEST_F(RemoteConfigFlow, ControllerStartingAfterReadinessInitialisesAtOnce) {
    auto& initializer = Initializer();
    // Lets readiness be announced, within 60 frames, before any controller starts, so the
    // controller cannot rely on hearing that event later.
    for (int frame = 0; frame < 60 && !initializer.onFirebaseInitialized().announced(); ++frame)
        Step();
    ASSERT_TRUE(initializer.onFirebaseInitialized().announced());

    auto& controller = StartController();
    int updates = 0;
    controller.onUpdated.add([&] { ++updates; });
    StepUntilUpdated();
    // Exactly one line shows that a late start neither misses the initialisation nor performs it
    // twice.
    EXPECT_EQ(log.Count("### [FirebaseRemote]: InitializeFirebase"), 1);
    EXPECT_EQ(updates, 1);
}

// A JSON value that is not a string is read through its compact text, so the object loses the
// space after its colon. That text is no number, so int gives 0 and not the default 5, while bool
// gives its default and logs the text.
TEST_F(RemoteConfigFlow, NonStringJsonValuesReadAsTheirJsonText) {
    Set("firebase.remote_config", RemoteFile(R"({"zero": 0, "ratio": 0.5, "object": {"a": 1}})"));
    auto& controller = StartController();
    StepUntilUpdated();
    ASSERT_TRUE(controller.isUpdated());
    EXPECT_EQ(controller.GetValue<int>("zero", 5), 0);
    EXPECT_FLOAT_EQ(controller.GetValue<float>("ratio", 0), 0.5f);
    EXPECT_EQ(controller.GetValue<std::string>("object", ""), R"({"a":1})");
    EXPECT_EQ(controller.GetValue<int>("object", 5), 0);
    EXPECT_TRUE(controller.GetValue<bool>("object", true));
    EXPECT_TRUE(log.Contains(R"(GetValue object: ConfigValue '{"a":1}' is not a boolean value)"));
}

// One unusable remote source and the log line that tells why it was turned down.
struct BadSource {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* standInLine;
};

class BadRemoteSource : public RemoteConfigTest, public ::testing::WithParamInterface<BadSource> {};

// Whatever is wrong with the source, the result must be one ordinary fetch failure, with scene
// defaults, defaults added in code and read defaults all still answering.
TEST_P(BadRemoteSource, FailsTheFetchAndLeavesTheDefaults) {
    const BadSource& source = GetParam();
    // For the null text no file is written, and the path points into the test's own empty folder,
    // so it cannot exist.
    const std::string path =
        source.text ? RemoteFile(source.text) : (folder / "absent.json").string();
    Set("firebase.remote_config", path);
    auto& controller = StartController({{"difficulty_mod", "true"}});
    controller.AddDefault("rate_review_delay", std::string("90"));
    int updates = 0;
    controller.onUpdated.add([&] { ++updates; });
    StepSeconds(3);

    EXPECT_TRUE(log.Contains(source.standInLine));
    EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1);
    EXPECT_FALSE(controller.isUpdated());
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(controller.GetValue<bool>("difficulty_mod", false));
    EXPECT_EQ(controller.GetValue<int>("rate_review_delay", 0), 90);
    EXPECT_EQ(controller.GetValue<std::string>("mode", "normal"), "normal");
}

// Walking it (the stand-in turns values into texts) would overflow the stack.
const std::string kDeepDocument =
    R"({"mode":)" + std::string(100000, '[') + std::string(100000, ']') + "}";

// BadSource keeps bare pointers, so each text must outlive the tests; kDeepDocument does so as a
// namespace-scope constant.
INSTANTIATE_TEST_SUITE_P(
    Sources, BadRemoteSource,
    ::testing::Values(BadSource{"Missing", nullptr, "cannot read remote config file"},
                      BadSource{"NotJson", "{mode: hard", "remote config is not a JSON object"},
                      BadSource{"NotAnObject", R"(["mode", "hard"])",
                                "remote config is not a JSON object"},
                      BadSource{"Deep", kDeepDocument.c_str(),
                                "remote config is not a JSON object: the document is nested "
                                "deeper than 256 levels"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace spindrop::test
