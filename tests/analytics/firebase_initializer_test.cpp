#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/time.h"
#include "foundation/debug.h"
#include "platform/service.h"
#include "remote_config_fixture.h"

namespace spindrop::test {
namespace {

using platform::DependencyStatus;
using ::testing::ElementsAre;

// Holds each dependency check until the test answers it from a thread of its own.
class ScriptedFirebaseApp final : public platform::IFirebaseApp {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override {
        checkTimes.push_back(engine::Time::time());
        pending_ = std::move(continuation);
    }
    // Answers the last check on a new thread; returns that thread's id.
    std::thread::id Answer(DependencyStatus status) {
        std::thread::id answering;
        std::thread worker([&] {
            answering = std::this_thread::get_id();
            // Emptied before it is called, so a check started from inside the call can store its
            // own continuation. Answering with no check pending would call an empty function,
            // which throws on the worker and ends the program.
            std::exchange(pending_, {})(status);
        });
        // Waits for the continuation to finish, so that answering can be read here without a race.
        worker.join();
        return answering;
    }

    std::vector<double> checkTimes;  // game seconds

private:
    std::function<void(DependencyStatus)> pending_;
};

class FirebaseInitializerTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        auto app = std::make_unique<ScriptedFirebaseApp>();
        // Taken before the move; the service owns the object from then on.
        sdk = app.get();
        platform::Service<platform::IFirebaseApp>::Install(std::move(app));
    }
    // Counts whole lines that match exactly, not lines that contain the text.
    int DebugListCount(const std::string& line) {
        int count = 0;
        for (const std::string& entry : foundation::Debug::logList())
            count += entry == line ? 1 : 0;
        return count;
    }

    ScriptedFirebaseApp* sdk = nullptr;
};

TEST_F(FirebaseInitializerTest, FailedChecksRetryThreeSecondsApartThenAnnounceOnceOnEachThread) {
    auto& initializer = Initializer();
    CallbackRecord record;
    initializer.onFirebaseInitializedFirebaseThread().add([&] { record.Add("sdk thread"); });
    initializer.onFirebaseInitialized().add([&] { record.Add("main thread"); });
    const std::thread::id mainThread = std::this_thread::get_id();

    Step(1);
    EXPECT_TRUE(sdk->checkTimes.empty()) << "the check waits two frames";
    Step(2);
    ASSERT_EQ(sdk->checkTimes.size(), 1u);

    for (const DependencyStatus failure :
         {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdating}) {
        const double answeredAt = engine::Time::time();
        sdk->Answer(failure);
        EXPECT_EQ(initializer.dependencyStatus(), failure);
        EXPECT_EQ(DebugListCount(std::string("[Error] Could not resolve all Firebase "
                                             "dependencies: ") +
                                 platform::DependencyStatusName(failure)),
                  1);
        const size_t checks = sdk->checkTimes.size();
        StepSeconds(2.9);
        EXPECT_EQ(sdk->checkTimes.size(), checks);
        // 2.9 s is too early for the retry; 0.2 s more makes 3.1 s and passes it.
        StepSeconds(0.2);
        ASSERT_EQ(sdk->checkTimes.size(), checks + 1);
        // The retry starts on the frame after the answer, 3 game seconds before the check.
        EXPECT_NEAR(sdk->checkTimes[checks] - answeredAt, 3.0 + 1.0 / 60, 1.5 / 60);
    }
    EXPECT_EQ(log.Count("Retry in 3 seconds..."), 2);
    EXPECT_FALSE(initializer.isFirebaseInitialized());
    EXPECT_TRUE(record.entries().empty());

    const std::thread::id sdkThread = sdk->Answer(DependencyStatus::Available);
    EXPECT_TRUE(initializer.isFirebaseInitialized());
    // The main thread listener has not run yet: it waits for a frame.
    EXPECT_THAT(record.entries(), ElementsAre("sdk thread"));
    Step(1);
    // Longer than the retry wait, so a needless further check or a second announcement would show
    // up.
    StepSeconds(5);
    EXPECT_THAT(record.entries(), ElementsAre("sdk thread", "main thread"));
    EXPECT_THAT(record.threads(), ElementsAre(sdkThread, mainThread));
    EXPECT_EQ(sdk->checkTimes.size(), 3u);
    EXPECT_EQ(initializer.dependencyStatus(), DependencyStatus::Available);
}

TEST_F(FirebaseInitializerTest, ListenerAddedAfterReadinessRunsAtOnceOnItsOwnThread) {
    auto& initializer = Initializer();
    Step(3);
    sdk->Answer(DependencyStatus::Available);
    Step(1);
    std::vector<std::string> heard;
    // add() gives 0 for a listener it has already run.
    EXPECT_EQ(
        initializer.onFirebaseInitializedFirebaseThread().add([&] { heard.push_back("sdk"); }), 0u);
    initializer.onFirebaseInitialized().add([&] { heard.push_back("main"); });
    EXPECT_THAT(heard, ElementsAre("sdk", "main"));
}

}  // namespace
}  // namespace spindrop::test
