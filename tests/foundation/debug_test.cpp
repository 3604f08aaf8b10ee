/*
 * Checks the line buffer behind Debug: which lines it keeps, how they reach a Text on the object
 * named LogUI, and which of them pass on to the engine log. The view is never handed to Debug, so
 * a test that reads it creates LogUI before logging. Lines logged on the test's own thread show in
 * the view at once, while worker lines wait for a frame.
 */
#include "foundation/debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

using foundation::Debug;

class DebugTest : public spindrop::test::EngineTest {
protected:
    engine::Text& MakeLogView() {
        return engine::GameObject::Create("LogUI").AddComponent<engine::Text>();
    }
};

TEST_F(DebugTest, KeepsTheLastElevenLinesAndMirrorsThemIntoLogUI) {
    engine::Text& view = MakeLogView();
    for (int i = 0; i < 12; ++i)
        Debug::Log("line " + std::to_string(i));

    const std::vector<std::string> kept = Debug::logList();
    ASSERT_EQ(kept.size(), 11u);
    EXPECT_EQ(kept.front(), "line 1");
    EXPECT_EQ(kept.back(), "line 11");
    std::string expected;
    for (int i = 1; i < 12; ++i)
        expected += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(view.text, expected);
}

TEST_F(DebugTest, KeepsTheNewestLinesInOrderAfterWrappingSeveralTimes) {
    engine::Text& view = MakeLogView();
    // Lines of varied length, so reused slots both grow and shrink.
    for (int i = 0; i < 30; ++i)
        Debug::Log(std::string(size_t(i % 7) * 9, 'x') + std::to_string(i));

    std::vector<std::string> expected;
    std::string joined;
    for (int i = 19; i < 30; ++i) {
        expected.push_back(std::string(size_t(i % 7) * 9, 'x') + std::to_string(i));
        joined += expected.back() + "\n";
    }
    EXPECT_EQ(Debug::logList(), expected);
    EXPECT_EQ(view.text, joined);
}

TEST_F(DebugTest, OnlyInformationalLinesReachTheEngineLog) {
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");

    EXPECT_EQ(Debug::logList(),
              (std::vector<std::string>{"plain", "[Warning] careful", "[Error] broken"}));
    // The prefixed lines stay in the kept list, but the engine log gets the plain one alone.
    EXPECT_EQ(log.lines(engine::LogLevel::Info), std::vector<std::string>{"plain"});
    EXPECT_FALSE(log.Contains("careful"));
    EXPECT_FALSE(log.Contains("broken"));
}

TEST_F(DebugTest, WorkerThreadLinesAreKeptAtOnceAndShownByTheNextFrame) {
    engine::Text& view = MakeLogView();
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Debug::Log("worker " + std::to_string(t));
        });
    }
    for (std::thread& w : workers)
        w.join();

    // The engine log receives all 4 * 200 = 800 lines, although the buffer keeps eleven.
    EXPECT_EQ(log.Count("worker "), kThreads * kLines);
    EXPECT_EQ(Debug::logList().size(), Debug::kMaxLines);
    // No frame has run yet, so the view is still untouched.
    EXPECT_EQ(view.text, "");

    Frames(1);
    // Thread interleaving decides which lines survive, so their number is checked and not their
    // text.
    EXPECT_EQ(std::count(view.text.begin(), view.text.end(), '\n'), int(Debug::kMaxLines));
}

TEST_F(DebugTest, WorldResetClearsTheLines) {
    Debug::Log("before");
    engine::World::Get().Reset();
    EXPECT_TRUE(Debug::logList().empty());
}

}  // namespace
