// Turns its object about the vertical axis at a steady speed.
#pragma once

#include "engine/core/component.h"

namespace scene {

class Spinner : public engine::Component {
public:
    float degreesPerSecond = 90.0f;  // game seconds

    void Update() override;
};

}  // namespace scene
