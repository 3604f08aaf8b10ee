// Runs the game: sets up the application, the store and the scenes, then the frame loop.
#pragma once

#include <iosfwd>

#include "app/player_options.h"

namespace app {

// Returns the process exit code.
int RunPlayer(const PlayerOptions& options, std::ostream& out);

// The user's data folder for the game: $XDG_DATA_HOME/spindrop or ~/.local/share/spindrop.
std::string DefaultDataDir();

}  // namespace app
