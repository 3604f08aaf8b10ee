// The game scene on a fresh engine: the memory store, the manual clock, the tables as
// shipped (a test may swap one for its own text and gets it back afterwards).
#pragma once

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

    // Registers the scenes and loads the game; the first frame runs its starts.
    void LoadGame();
    // Loads the game and starts play at once (as after a win), skipping the menu.
    void StartPlay();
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
    // Holds the ball still so tests place it by hand.
    void FreezeBall();
    // Puts the ball just under platform `index`, so the next frame counts a pass.
    void DropBelow(int index);

    // Replaces a table's text for this test; `file` is reloaded afterwards.
    void SwapTable(data::CSV& table, const std::string& file, const std::string& text);

private:
    std::vector<std::pair<data::CSV*, std::string>> swapped_;
};

}  // namespace spindrop::test
