// The screen the game draws on, in pixels. The player keeps it in step with its window or
// off-screen target; headless it stays at the portrait default. Its dpi is a phone's: the
// screen is 360 points (160 dpi) across whatever its pixel width, so what is laid out in
// points (the banner, the overlays) keeps its share of the screen on every monitor.
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kPointsAcross = 360.0f;
    static constexpr float kPointDpi = 160.0f;

    static int width();
    static int height();
    // kPointDpi × width / kPointsAcross (240 at 540 wide).
    static float dpi();

    // For the backend that owns the display.
    static void SetSize(int width, int height);
};

}  // namespace engine
