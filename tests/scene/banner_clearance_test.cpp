// The game's controls stay clear of the banner strip, which is up for good at the bottom:
// on the start screen, in play, and on the fail and finish screens.
#include <gtest/gtest.h>

#include "ads/banner_overlay.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

class BannerClearance : public GameTest {
protected:
    // The active buttons whose rectangle reaches into the strip; the platform overlays
    // (the banner itself) are not the game's.
    static std::vector<std::string> ButtonsInTheStrip() {
        std::vector<std::string> names;
        const float strip = ads::BannerOverlay::BannerHeight();
        for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
            if (rect && rect->screenRect().y < strip - 0.5f)
                names.push_back(button->gameObject().name);
        }
        return names;
    }
};

TEST_F(BannerClearance, NoControlReachesIntoTheStrip) {
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    LoadGame();
    Frames(2);
    EXPECT_EQ(ButtonsInTheStrip(), std::vector<std::string>{}) << "the card";
    Tap("7dayClose");
    Frames(2);
    EXPECT_EQ(ButtonsInTheStrip(), std::vector<std::string>{}) << "the start screen";
}

TEST_F(BannerClearance, NoControlOfPlayOrItsEndsReachesIntoTheStrip) {
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    StartPlay();
    FreezeBall();
    Frames(2);
    EXPECT_EQ(ButtonsInTheStrip(), std::vector<std::string>{}) << "in play";
    engine::GameObject* piece = PieceOf(0, "Untagged");
    piece->SetTag("Fail");
    Touch(*piece);
    Frames(70);
    EXPECT_EQ(ButtonsInTheStrip(), std::vector<std::string>{}) << "the fail screen";
    ball().Revive();
    FreezeBall();
    Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
    ASSERT_TRUE(RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 120));
    Frames(2);
    EXPECT_EQ(ButtonsInTheStrip(), std::vector<std::string>{}) << "the finish screen";
}

}  // namespace
}  // namespace spindrop::test
