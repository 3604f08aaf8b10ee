// The game scene on a fresh engine: the memory store, the manual clock, the tables as
// shipped (a test may swap one for its own text until the world is reset).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/base.h"
#include "game/mc.h"
#include "meta/ui.h"
#include "support/engine_fixture.h"

namespace data {
class CSV;
}

namespace spindrop::test {

class GameTest : public EngineTest {
protected:
    void TearDown() override;

    // Registers the scenes and loads the game; the first frame runs its starts, then frames
    // run until the start-up gate lets input through (about two seconds).
    void LoadGame();
    // The same up to the first frame, without waiting for the gate.
    void LoadGameBehindTheGate();
    // Stand-in settings and objects of the test, made each time LoadGame starts the
    // stand-ins afresh.
    virtual void StandInSettings() {}
    // Loads the game and starts play at once (as after a win), skipping the menu.
    void StartPlay();
    // The same at `level` with stamina to spare and the engine's generator seeded, so the
    // tower is the same each run.
    void StartPlayAt(int level, uint32_t seed);
    game::Base& base() const { return *game::Base::Instance(); }
    game::mc& ball() const { return *game::mc::Instance(); }
    meta::UI& ui() const { return *meta::UI::Instance(); }

    // A tap on the active UI object `name`, pressed and released over two frames.
    void Tap(const std::string& name);
    // Frames until `done` holds (false after `limit` frames).
    bool RunUntil(const std::function<bool()>& done, int limit = 600);
    // A contact of the ball with `piece`, as the physics world reports one.
    void Touch(engine::GameObject& piece);
    // The first child of platform `index` tagged `tag`.
    engine::GameObject* PieceOf(int index, const std::string& tag) const;
    // Frames until the fail screen shows after a death (the death beat runs first).
    void AwaitFailScreen();
    // Holds the ball still so tests place it by hand.
    void FreezeBall();
    // Touches the last platform's finish piece and declines a question the win raises:
    // true once the finish screen shows.
    bool WinToFinishScreen();
    // Puts the ball just under platform `index`, so the next frame counts a pass.
    void DropBelow(int index);

    // Replaces a table's text until the world is reset (the tables are reloaded then).
    void SwapTable(data::CSV& table, const std::string& text);
};

}  // namespace spindrop::test
