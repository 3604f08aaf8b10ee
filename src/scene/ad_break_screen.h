// The ad-break screen in the first scene, kept across loads: a dimmed full-screen panel
// above the game's interface with a large centred countdown; it stops game time while up.
#pragma once

namespace scene {

inline constexpr const char* kAdBreakPanelName = "AdBreakPanel";

// Does nothing when the screen already lives (a later scene load).
void BuildAdBreakScreen();

}  // namespace scene
