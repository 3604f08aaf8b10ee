#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {

class LogFileTest : public spindrop::test::EngineTest {
protected:
    void TearDown() override {
        engine::Log::SetFile("");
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

}  // namespace
