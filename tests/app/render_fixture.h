// The authored game drawn off-screen (Mesa) at the phone's 540×960, for tests that probe
// the drawn pixels of its screens.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl_context.h"
#include "support/game_fixture.h"

namespace spindrop::test {

struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

class RenderedGameTest : public GameTest {
protected:
    // Skips the test where no off-screen GL context can be made.
    void SetUp() override;
    void TearDown() override;

    // Reads the last drawn frame, which Pixel probes.
    void Capture();
    // The captured colour at (x, y), y from the bottom.
    Rgb Pixel(int x, int y) const;

    std::unique_ptr<engine::render::GlContext> gl_;
    std::vector<uint8_t> frame_;
};

}  // namespace spindrop::test
