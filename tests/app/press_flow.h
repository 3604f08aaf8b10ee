// The game on the player's --press path: taps as scripted presses, and the steps the
// whole-flow tests share.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/ui_presses.h"
#include "engine/core/time.h"
#include "support/game_fixture.h"

namespace spindrop::test {

class PressFlow : public GameTest {
protected:
    // A tap through the player's scripted presses in the next frame.
    void Press(const std::string& name) {
        app::UiPresses presses({{name, int(engine::Time::frameCount()) + 1}});
        Frames(3);
        EXPECT_TRUE(log.Contains("--press: tap on '" + name + "'")) << name;
    }
    void WaitForPlay() {
        ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }, 600));
        FreezeBall();
    }
    // A win, a question it raises declined on the --press path: true once the finish
    // screen shows.
    bool PressToFinishScreen() {
        Touch(*PieceOf(int(base().platforms.size()) - 1, "Finish"));
        Frames(2);
        if (meta::UI::IsShown(ui().messagebox))
            Press("messageNo");
        return RunUntil([this] { return meta::UI::IsShown(ball().finishMenu); }, 240);
    }
    // A death on a deadly piece of the ball's platform, until the fail screen shows.
    void Die() {
        engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
        ASSERT_NE(piece, nullptr);
        piece->SetTag("Fail");
        Touch(*piece);
        ASSERT_EQ(game::mc::stat, game::userstat::DEAD);
        AwaitFailScreen();
    }
};

}  // namespace spindrop::test
