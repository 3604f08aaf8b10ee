/*
 * Builds a ball under physics and keeps it bouncing in place above one spot of the tower.
 * BuildDemoBall assembles the object and fills in the BallBounce fields; from then on the
 * collision callback answers landings and the fixed step catches a ball that fell too far. The
 * particle burst is a separate object, moved to each landing point before it plays.
 */
#include "scene/demo_ball.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"

namespace scene {

void BallBounce::OnCollisionEnter(engine::Collision& collision) {
    auto* body = GetComponent<engine::Rigidbody>();
    // Only landings: the ball came down onto the piece.
    if (!body || collision.relativeVelocity.y < 0.5f)
        return;
    // The velocity is replaced, not added to, so each bounce starts at the same speed however far
    // the ball fell.
    body->SetVelocity({0, bounceSpeed, 0});
    if (burst) {
        // A collision may carry no contact points; the ball's own centre then stands in for the
        // landing point.
        const engine::Vector3 at =
            collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
        burst->transform().SetPosition(at);
        burst->Play();
    }
    if (auto* speaker = GetComponent<engine::AudioSource>()) {
        speaker->PlayOneShot(engine::AudioClip::Find("bounce"), 0.6f);
    }
}

void BallBounce::FixedUpdate() {
    if (transform().position().y >= lowestY)
        return;
    // The position alone is not enough: without zeroing the velocity the ball would go on falling
    // at the speed it had gathered.
    transform().SetPosition(restart);
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetVelocity({0, 0, 0});
}

namespace {

engine::ParticleSystem& BuildBurst() {
    engine::GameObject& splash = engine::GameObject::Create("BounceBurst");
    auto& burst = splash.AddComponent<engine::ParticleSystem>();
    burst.playOnAwake = false;
    burst.duration = 0.5f;
    // No steady emission: the 24 particles at time 0 are all that one Play gives.
    burst.rateOverTime = 0;
    burst.bursts = {{0.0f, 24}};
    burst.startLifetime = 0.5f;
    burst.startSpeed = 2.5f;
    burst.startSize = 0.15f;
    burst.gravityModifier = 0.5f;
    burst.startColor = {1.0f, 0.85f, 0.2f, 1};
    burst.colorOverLifetimeEnabled = true;
    burst.colorOverLifetime.SetKeys({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    return burst;
}

}  // namespace

engine::GameObject& BuildDemoBall(float innerRadius, float outerRadius, float towerHeight) {
    constexpr float kRadius = 0.25f;
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    // Halfway between the two radii, on the -z side: 0.6 and 2.2 give z = -1.4.
    const engine::Vector3 start(0, 1.5f, -(innerRadius + outerRadius) * 0.5f);
    ball.transform().SetPosition(start);
    ball.AddComponent<engine::MeshFilter>().sharedMesh = engine::MeshGen::Sphere(kRadius);
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", {1.0f, 0.85f, 0.2f, 1});
    material->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1});
    ball.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    ball.AddComponent<engine::SphereCollider>().SetRadius(kRadius);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionX |
                        engine::RigidbodyConstraints::FreezePositionZ |
                        engine::RigidbodyConstraints::FreezeRotation);
    ball.AddComponent<engine::AudioSource>();
    auto& bounce = ball.AddComponent<BallBounce>();
    bounce.burst = &BuildBurst();
    bounce.restart = start;
    // Five units below the tower's bottom: a height of 24 gives -29.
    bounce.lowestY = -towerHeight - 5.0f;
    return ball;
}

}  // namespace scene
