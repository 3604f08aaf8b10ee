// A light. The renderer uses the first enabled directional light: it shines along its
// transform's forward axis.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    // The light the renderer uses, or null.
    static Light* mainDirectional();
};

// Scene-wide lighting; back to the defaults on World::Reset.
class RenderSettings {
public:
    static Color ambientLight;
};

}  // namespace engine
