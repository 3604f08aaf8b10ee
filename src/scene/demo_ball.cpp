#include "scene/demo_ball.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"

namespace scene {

void ScriptedBounce::Update() {
    const float before = phase_;
    phase_ = engine::Mathf::Repeat(phase_ + engine::Time::deltaTime() / period, 1.0f);
    // A parabola per period: at the floor when the phase wraps.
    const float arc = 4.0f * phase_ * (1.0f - phase_);
    engine::Vector3 p = transform().localPosition();
    p.y = floorY + apexHeight * arc;
    transform().SetLocalPosition(p);
    if (phase_ < before && burst) {
        burst->transform().SetPosition(transform().position() - engine::Vector3(0, floorY, 0));
        burst->Play();
        if (auto* speaker = GetComponent<engine::AudioSource>()) {
            speaker->PlayOneShot(engine::AudioClip::Find("bounce"), 0.6f);
        }
    }
}

engine::GameObject& BuildDemoBall(float platformRadius) {
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.transform().SetPosition({0, 0.25f, -platformRadius * 0.65f});
    ball.AddComponent<engine::MeshFilter>().sharedMesh = engine::MeshGen::Sphere(0.25f);
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", {1.0f, 0.85f, 0.2f, 1});
    material->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1});
    ball.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);

    engine::GameObject& splash = engine::GameObject::Create("BounceBurst");
    auto& burst = splash.AddComponent<engine::ParticleSystem>();
    burst.playOnAwake = false;
    burst.duration = 0.5f;
    burst.rateOverTime = 0;
    burst.bursts = {{0.0f, 24}};
    burst.startLifetime = 0.5f;
    burst.startSpeed = 2.5f;
    burst.startSize = 0.15f;
    burst.gravityModifier = 0.5f;
    burst.startColor = {1.0f, 0.85f, 0.2f, 1};
    burst.colorOverLifetimeEnabled = true;
    burst.colorOverLifetime.SetKeys({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    ball.AddComponent<engine::AudioSource>();
    ball.AddComponent<ScriptedBounce>().burst = &burst;
    return ball;
}

}  // namespace scene
