// Entry points of the stand-in layer as a whole.
#pragma once

namespace platform {

// The player's set-up: reachability from the Android bridge's interface list and the
// URL opener, installed into the engine's Application.
void InstallForPlayer();

// Headless runs, whose time is simulated: stand-ins made from now on deliver their
// callbacks at frame starts, and the engine's web answers land at frame starts, so a run
// gives the same frames, log and saved keys each time. A world reset undoes it.
void DeliverAtFrameStarts();

// Drops every installed stand-in (the next use creates fresh local ones) and returns
// the settings to their defaults. For test fixtures.
void ResetAll();

// Waits for what the local Firebase app's and Remote Config's workers were handed so far
// (fetches start on the app's worker and continue on the config's); implementations a
// test installed itself are left alone. For test fixtures, before a reset or a check.
void FlushFirebaseWorkers();

}  // namespace platform
