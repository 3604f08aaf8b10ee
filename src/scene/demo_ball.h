// A ball that physics drops onto the platforms: every landing kicks it back up with a
// particle burst and a sound; falling out of the tower's bottom puts it back on top.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace scene {

class BallBounce : public engine::Component {
public:
    float bounceSpeed = 6.0f;  // units a second, upwards, after each landing
    float lowestY = -30.0f;    // below this the ball starts again at `restart`
    engine::Vector3 restart{0, 1, 0};
    engine::Ref<engine::ParticleSystem> burst;

    void OnCollisionEnter(engine::Collision& collision) override;
    void FixedUpdate() override;
};

// Builds the ball and its burst over the top platform, between the pole and the rim.
engine::GameObject& BuildDemoBall(float innerRadius, float outerRadius, float towerHeight);

}  // namespace scene
