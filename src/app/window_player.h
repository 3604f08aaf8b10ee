// The rendered player: a window driven by real time with vsync, or off-screen frames at
// a fixed step ending in a screenshot.
#pragma once

#include <iosfwd>

#include "app/player_options.h"

namespace app {

// Runs the loaded scene until the window closes, the game quits or the frames run out.
// Returns the process exit code.
int RunRendered(const PlayerOptions& options, std::ostream& out);

}  // namespace app
