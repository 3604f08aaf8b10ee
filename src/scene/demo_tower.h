// The demonstration tower until the game's own scene exists: ring platforms of generated
// sectors round a pole, turned by a horizontal mouse or finger drag.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace scene {

struct DemoTowerSettings {
    int platforms = 12;
    int sectorsPerPlatform = 12;  // each spans 360 / sectors degrees
    float platformSpacing = 2.0f;
    float innerRadius = 0.6f;
    float outerRadius = 2.2f;
    float thickness = 0.35f;
};

// Builds the tower under a new "Tower" root and returns it.
engine::GameObject& BuildDemoTower(const DemoTowerSettings& settings);

// Turns its object about Y by the pointer's horizontal drag.
class DragToTurn : public engine::Component {
public:
    float degreesPerPixel = 0.4f;

    void Update() override;

private:
    float lastX_ = 0;
};

}  // namespace scene
