// A ball that bounces on the top platform (scripted until physics drives it), with a
// particle burst at every bounce.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace scene {

class ScriptedBounce : public engine::Component {
public:
    float floorY = 0.25f;     // ball centre at contact
    float apexHeight = 2.0f;  // above the floor
    float period = 0.8f;      // game seconds between bounces
    engine::Ref<engine::ParticleSystem> burst;

    void Update() override;

private:
    float phase_ = 0;
};

// Builds the ball and its burst, in front of the pole on the top platform.
engine::GameObject& BuildDemoBall(float platformRadius);

}  // namespace scene
