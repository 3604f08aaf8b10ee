#include "bench_scene.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_placement.h"

namespace bench {
namespace {

constexpr float kSpacing = 2.0f;

// Puts the ball back on top when it has fallen past the tower.
class Restart : public engine::Component {
public:
    float lowestY = 0;
    engine::Vector3 start{0, 0, 0};
    void FixedUpdate() override {
        if (transform().position().y >= lowestY)
            return;
        transform().SetPosition(start);
        if (auto* body = GetComponent<engine::Rigidbody>())
            body->SetVelocity({0, 0, 0});
    }
};

void AddText(const char* name, engine::Transform& parent, const engine::UiPlacement& place,
             const char* text, int size) {
    auto& label =
        engine::CreateUiRect(name, parent, place).gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = engine::Color::White();
    label.alignment = engine::TextAnchor::MiddleCenter;
}

}  // namespace

engine::Transform& BuildTower(int platforms, int sectors) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    const float sweep = 360.0f / float(sectors);
    auto mesh = engine::MeshGen::RingSector(0.6f, 2.2f, 0.35f, 0, sweep);
    auto safe = std::make_shared<engine::Material>("Standard");
    auto deadly = std::make_shared<engine::Material>("Standard");
    deadly->SetColor("_Color", {0.9f, 0.15f, 0.2f, 1});
    for (int p = 0; p < platforms; ++p) {
        engine::GameObject& platform = engine::GameObject::Create("Platform", &tower.transform());
        platform.transform().SetLocalPosition({0, -float(p) * kSpacing, 0});
        platform.transform().SetLocalEulerAngles({0, float(p) * 37.0f, 0});
        for (int i = 1; i < sectors; ++i) {
            engine::GameObject& piece = engine::GameObject::Create("Piece", &platform.transform());
            piece.transform().SetLocalEulerAngles({0, float(i) * sweep, 0});
            piece.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
            piece.AddComponent<engine::MeshFilter>().sharedMesh = mesh;
            piece.AddComponent<engine::MeshRenderer>().SetSharedMaterial((i + p) % 5 ? safe
                                                                                     : deadly);
        }
    }
    return tower.transform();
}

void BuildBall(int platforms) {
    constexpr float kRadius = 0.25f;
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    const engine::Vector3 start(0, 1.5f, -1.4f);
    ball.transform().SetPosition(start);
    ball.AddComponent<engine::MeshFilter>().sharedMesh = engine::MeshGen::Sphere(kRadius);
    ball.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>("Standard"));
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(kRadius);
    auto bouncy = std::make_shared<engine::PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    sphere.SetMaterial(bouncy);
    ball.AddComponent<engine::Rigidbody>().SetConstraints(
        engine::RigidbodyConstraints::FreezePositionX |
        engine::RigidbodyConstraints::FreezePositionZ |
        engine::RigidbodyConstraints::FreezeRotation);
    auto& restart = ball.AddComponent<Restart>();
    restart.start = start;
    restart.lowestY = -float(platforms) * kSpacing - 5.0f;
}

void BuildMenu() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& ui = engine::GameObject::Create("Canvas");
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();
    auto& scaler = ui.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    engine::Transform& canvas = ui.transform();
    AddText("Title", canvas, {{0, 1}, {1, 1}, {0, -60}, {0, 140}, {0.5f, 1}}, "Spindrop", 110);
    AddText("Greetings", canvas, {{0, 1}, {1, 1}, {0, -210}, {-80, 260}, {0.5f, 1}},
            "Hello! <color=#ffd24aff>Привет!</color>\n你好！ こんにちは！", 60);
    engine::RectTransform& play =
        engine::CreateUiRect("PlayButton", canvas, {{0.5f, 0}, {0.5f, 0}, {0, 160}, {480, 150}});
    play.gameObject().AddComponent<engine::Image>().color = {0.95f, 0.55f, 0.15f, 1};
    play.gameObject().AddComponent<engine::Button>();
    AddText("Label", play, engine::kUiFill, "Tap", 64);
    engine::RectTransform& badge =
        engine::CreateUiRect("Badge", canvas, {{1, 1}, {1, 1}, {-40, -40}, {140, 140}, {1, 1}});
    auto& fill = badge.gameObject().AddComponent<engine::Image>();
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillAmount = 0.7f;
    fill.raycastTarget = false;
}

}  // namespace bench
