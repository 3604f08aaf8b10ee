/*
 * Keeps a list of the enabled lights, from which the main directional one is picked, and restores
 * the ambient colour on a world reset.
 */
#include "engine/render/light.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};

// Built on first call, so it exists whenever a light first needs it. The pointers are not owned.
std::vector<Light*>& Registry() {
    static std::vector<Light*> registry;
    return registry;
}

// Initialized for its side effect: the hook is registered during static initialization.
const bool kAmbientResets = [] {
    World::AddResetHook([] { RenderSettings::ambientLight = kDefaultAmbient; });
    return true;
}();

}  // namespace

Color RenderSettings::ambientLight = kDefaultAmbient;

void Light::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) {
        Registry().push_back(this);
    }
}

void Light::OnDisable() {
    std::erase(Registry(), this);
}

// Order of enabling decides: a light switched off and on again goes behind the others.
Light* Light::mainDirectional() {
    for (Light* light : Registry()) {
        if (light->type == LightType::Directional)
            return light;
    }
    return nullptr;
}

}  // namespace engine
