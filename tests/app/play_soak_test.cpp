// Fifty levels of the bot keep a flat count of the objects beside the tower: effects and
// marks come from bounded pools and nothing is left behind from level to level.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/bot.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

class PlaySoak : public GameTest {
protected:
    // The scene's objects less the tower's (platforms, pole, broken pieces), which grows with
    // the level; bounce marks count, wherever they stand.
    int BesideTheTower() const {
        int tower = Tree(base().mainBranch->transform()) + Tree(ball().wPlatforms->transform());
        for (const auto& platform : base().platforms)
            tower += platform ? Tree(platform->transform()) : 0;
        return int(engine::World::Get().objectCount()) - tower;
    }

private:
    static int Tree(const engine::Transform& t) {
        if (t.gameObject().name.rfind("BounceMark", 0) == 0)
            return 0;
        int count = 1;
        for (const engine::Transform* child : t.children())
            count += Tree(*child);
        return count;
    }
};

TEST_F(PlaySoak, FiftyLevelsKeepTheObjectsBesideTheTowerWithinFivePercent) {
    engine::PlayerPrefs::SetInt("currentSpirit", 1000);
    std::ostringstream out;
    engine::Random::InitState(11);
    app::Bot bot(50, out);
    LoadGame();
    int after600 = 0, most = 0, finishes = 0;
    bool finishShown = false;
    for (int frame = int(engine::Time::frameCount()); frame < 30000 && !bot.result(); ++frame) {
        Frames(1);
        if (frame == 600)
            after600 = BesideTheTower();
        // At each finish, with the level's effects still playing.
        const bool shown = meta::UI::IsShown(ball().finishMenu);
        if (shown && !finishShown) {
            most = std::max(most, BesideTheTower());
            ++finishes;
        }
        finishShown = shown;
    }
    ASSERT_EQ(bot.result(), 0) << out.str();
    EXPECT_GE(finishes, 50);
    EXPECT_GT(after600, 0);
    EXPECT_LE(most, after600 + after600 / 20);
}

}  // namespace
}  // namespace spindrop::test
