#include "engine/render/screen.h"

#include <gtest/gtest.h>

namespace {

// A phone's dpi at every size: 360 points across, 160 points per inch.
TEST(Screen, DpiFollowsTheWidthAsOnAPhone) {
    struct Case {
        int width, height;
        float dpi;
    };
    for (const Case c :
         {Case{540, 960, 240}, Case{360, 640, 160}, Case{1080, 1920, 480}, Case{720, 1280, 320}}) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(engine::Screen::dpi(), c.dpi) << c.width;
    }
    engine::Screen::SetSize(0, 0);  // refused: the size and dpi stay
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 320);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
