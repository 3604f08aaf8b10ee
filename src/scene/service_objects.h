// The service layer's process-wide managers placed in the game scene: remote
// configuration, its Firebase start-up and the native popups. They survive scene loads;
// the copies a reload places again remove themselves.
#pragma once

namespace scene {

void BuildServiceObjects();

}  // namespace scene
