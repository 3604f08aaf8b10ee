// The screen the game draws on, in pixels. The player keeps it in step with its window or
// off-screen target; headless it stays at the portrait default.
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 96.0f;

    static int width();
    static int height();
    static float dpi();

    // For the backend that owns the display.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
