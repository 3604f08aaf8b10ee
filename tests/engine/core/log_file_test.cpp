#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {

class LogFileTest : public spindrop::test::EngineTest {
protected:
    void TearDown() override {
        engine::Log::SetFile("");
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
        EngineTest::TearDown();
    }
};

// A log file on a full disk: the failure is said once on standard error, not per line.
TEST_F(LogFileTest, AFileThatStopsTakingLinesIsReportedOnce) {
    ASSERT_TRUE(engine::Log::SetFile("/dev/full"));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        engine::Log::Info("line " + std::to_string(i));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "[error] Cannot write the log file /dev/full any more\n");
    EXPECT_EQ(log.Count("line "), 3);  // the other sinks still get every line
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A log file holds one run: a second opening starts it empty, not after the last run.
TEST_F(LogFileTest, OpeningAFileEmptiesIt) {
    const auto path = std::filesystem::temp_directory_path() / "spindrop_log_file_test.log";
    {
        std::ofstream old(path);
        old << "an earlier run\n";
    }
    ASSERT_TRUE(engine::Log::SetFile(path.string()));
    engine::Log::Warning("this run");
    engine::Log::SetFile("");
    EXPECT_EQ(ReadAll(path), "[warning] this run\n");
    std::filesystem::remove(path);
}

// The terminal shows what needs attention; the file and the sinks still get every line.
TEST_F(LogFileTest, StandardErrorTakesOnlyLinesFromItsLevelUp) {
    engine::Log::SetStderrEnabled(true);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    testing::internal::CaptureStderr();
    engine::Log::Info("chatter");
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    const std::string said = testing::internal::GetCapturedStderr();
    engine::Log::SetStderrEnabled(false);
    EXPECT_EQ(said, "[warning] careful\n[error] broken\n");
    EXPECT_EQ(log.Count("chatter"), 1);
}

}  // namespace
