// How scoring reads: the pass text with its streak mark, the finish tally's count-up, the
// death beat's squash.
#include <gtest/gtest.h>

#include "game/death_beat.h"
#include "game/finish_tally.h"
#include "game/new_add_core_text.h"

namespace spindrop::test {
namespace {

using game::FinishTally;
using game::NewAddCoreText;

// The multiple is the score divided by level + 1, and it is shown from 2 upwards. Score 6 at level
// 2 gives 6 / 3 = 2, while score 3 at level 2 gives 1 and therefore no mark.
TEST(PassText, AStreakShowsItsMultipleBesideTheScore) {
    struct Case {
        int score, level;
        std::string text;
    };
    const Case cases[] = {
        {1, 0, "+1"},
        {3, 2, "+3"},
        {6, 2, "+6 <color=#d83c00ff>x2</color>"},
        {9, 2, "+9 <color=#d83c00ff>x3</color>"},
        {4, 0, "+4 <color=#d83c00ff>x4</color>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewAddCoreText::PassText(c.score, c.level), c.text) << c.score << " " << c.level;
}

TEST(FinishTally, TheCountUpRisesToTheTotalAndStaysThere) {
    EXPECT_EQ(FinishTally::Counted(100, 0, 0.6f), 0);
    int last = 0;
    for (float t = 0.05f; t < 0.6f; t += 0.05f) {
        const int shown = FinishTally::Counted(100, t, 0.6f);
        EXPECT_GE(shown, last) << t;
        EXPECT_LT(shown, 100) << t;
        last = shown;
    }
    EXPECT_EQ(FinishTally::Counted(100, 0.6f, 0.6f), 100);
    EXPECT_EQ(FinishTally::Counted(100, 5, 0.6f), 100);
    // Halfway through the time three quarters of the total are shown, so the count slows towards
    // its end. The total is too large for 32 bits.
    EXPECT_EQ(FinishTally::Counted(8000000000, 0.3f, 0.6f), 6000000000) << "64-bit scores";
    // With a zero duration even time 0 gives the total, whereas with 0.6 it gives 0.
    EXPECT_EQ(FinishTally::Counted(7, 0, 0), 7) << "no count-up time shows the total";
}

// The height is not monotonic: it starts at 1.7, drops below 1 in the middle and returns to 1.7,
// while the width swells past 3 before settling at 2.3.
TEST(DeathSquash, TheBallFlattensAndEndsInTheFailPose) {
    const engine::Vector3 start = game::DeathSquash(0), middle = game::DeathSquash(0.5f),
                          end = game::DeathSquash(1);
    EXPECT_FLOAT_EQ(start.y, 1.7f);
    EXPECT_LT(middle.y, 1.0f);
    EXPECT_GT(middle.x, 3.0f);
    EXPECT_NEAR(end.x, 2.3f, 1e-5);
    EXPECT_NEAR(end.y, 1.7f, 1e-5);
}

}  // namespace
}  // namespace spindrop::test
