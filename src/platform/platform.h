// Entry points of the stand-in layer as a whole.
#pragma once

namespace platform {

// The player's set-up: reachability from the Android bridge's interface list and the
// URL opener, installed into the engine's Application.
void InstallForPlayer();

// Drops every installed stand-in (the next use creates fresh local ones) and returns
// the settings to their defaults. For test fixtures.
void ResetAll();

}  // namespace platform
