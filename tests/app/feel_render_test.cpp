// The feel of play drawn off-screen (Mesa): the death beat before the fail screen, a streak
// building, the finish celebrating. With SPINDROP_SHOTS=DIR each probed frame is also
// written there (docs/feel holds such a sequence).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/png_writer.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

// Starts a real run, then judges each moment by counting the pixels of one colour over the whole
// captured frame. A test calls Play() to get a run with the ball frozen, touches a piece or drops
// the ball, lets a few frames pass and calls Shot(). Shot() refreshes the capture that Count()
// reads, so a count taken before the next Shot() still describes the older picture.
class RenderFeel : public RenderedGameTest {
protected:
    void Play() {
        // Stored before StartPlay(), so the run begins with 10 in the profile.
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        StartPlay();
        FreezeBall();
        Frames(30);
    }
    void Shot(const std::string& name) {
        Capture();
        // Only the file depends on the variable; the capture above is taken either way, so the
        // probes see the same frame.
        if (const char* dir = std::getenv("SPINDROP_SHOTS"))
            engine::render::WritePng(std::string(dir) + "/" + name + ".png", gl_->width(),
                                     gl_->height(), frame_);
    }
    // Pixels of the whole screen holding `colour` in the last capture.
    int Count(const std::function<bool(Rgb)>& colour) const {
        int count = 0;
        for (int y = 0; y < gl_->height(); ++y) {
            for (int x = 0; x < gl_->width(); ++x)
                count += colour(Pixel(x, y)) ? 1 : 0;
        }
        return count;
    }
    // Near-white with a slightly warm floor: (250, 240, 230) counts, (250, 240, 220) does not.
    static bool Flash(Rgb c) { return c.r > 245 && c.g > 235 && c.b > 225; }
    // The fail card's deep blue.
    static bool Card(Rgb c) { return c.r < 60 && c.g < 60 && c.b > 60 && c.b < 100; }
    static bool Streak(Rgb c) { return c.r > 180 && c.g > 30 && c.g < 110 && c.b < 60; }
};

TEST_F(RenderFeel, TheDeathBeatFlashesThePieceBeforeTheFailScreen) {
    Play();
    Shot("death-0");
    // The scene may already hold some of these colours, so the checks below measure the growth
    // over this first picture.
    const int flashBefore = Count(Flash), cardBefore = Count(Card);
    engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
    // Retagging a harmless piece makes the touch deadly whatever the level's layout is.
    piece->SetTag("Fail");
    Touch(*piece);
    Frames(3);
    Shot("death-1");
    EXPECT_GT(Count(Flash), flashBefore + 300) << "the killing piece flashes";
    Frames(12);
    Shot("death-2");
    Frames(12);
    Shot("death-3");
    // Of the frames passed here, 3 + 12 + 12 = 27 have gone by since the touch. The next 8 make
    // 35, so the card has to arrive between those two shots.
    EXPECT_LT(Count(Card), cardBefore + 2000) << "no fail screen yet";
    Frames(8);
    Shot("death-4");
    EXPECT_GT(Count(Card), cardBefore + 20000) << "the fail screen after the beat";
}

TEST_F(RenderFeel, AStreakShowsItsMultipleAndTheFinishItsConfettiAndTally) {
    Play();
    for (int index = 0; index < 3; ++index) {
        DropBelow(index);
        Frames(6);
    }
    Shot("streak-1");
    Frames(6);
    DropBelow(3);
    Frames(4);
    Shot("streak-2");
    EXPECT_GT(Count(Streak), 300) << "the orange x3 beside the score";
    // The finish is the last platform, so with 20 platforms this touches a piece of number 19.
    Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
    Frames(4);
    Shot("finish-1");
    Frames(6);
    Shot("finish-2");
    const auto confetti = [](Rgb c) { return c.r > 200 && c.b > 100 && c.g < 170; };
    EXPECT_GT(Count(confetti), 150) << "pink confetti";
    // The box is answered only if it is up, before the wait for the finish menu.
    if (meta::UI::IsShown(ui().messagebox))
        Tap("messageNo");
    ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 120));
    Frames(8);
    Shot("finish-3");
    Frames(40);
    Shot("finish-4");
    // By now the tally must have reached the full score: a score of 30 has to read "+30".
    EXPECT_EQ(engine::GameObject::Find("finishScoreGain")->GetComponent<engine::Text>()->text,
              "+" + std::to_string(game::mc::score));
}

}  // namespace
}  // namespace spindrop::test
