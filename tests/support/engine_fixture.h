// Fresh engine state per test: an empty world, default time and input, an in-memory
// preference store, a manual clock and a quiet standard error (lines go to `log`).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "support/log_capture.h"

namespace spindrop::test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of `dt` real seconds each.
    void Frames(int frames, float dt = kFrame);

    LogCapture log;
};

// The wall-clock start of every test.
engine::DateTime TestClockStart();

}  // namespace spindrop::test
