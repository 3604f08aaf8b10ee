/*
 * Builds the benchmark scene in the current world out of separate pieces, which a caller combines
 * as needed. The tower stacks platform clones downward from y = 0, and the ball starts above them
 * and is kept moving by a small component of its own. BuildTower and BuildBall should be given the
 * same platform count, because the ball derives the height at which it restarts from it. The
 * scores are placed around the ball's start, and the menu stands on its own canvas.
 */
#include "bench_scene.h"

#include <iterator>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_placement.h"
#include "scene/look.h"
#include "scene/tower_templates.h"
#include "scene/tuning.h"

namespace bench {
namespace {

// Distance between neighbouring platforms; platform p sits at y = -p * kSpacing.
constexpr float kSpacing = -scene::tuning::kFirstBuildY;  // the game's first grades

// Bounces the ball at the game's fixed speed after every touch, and puts it back on top
// once it has fallen past the tower.
class Bounce : public engine::Component {
public:
    float lowestY = 0;
    engine::Vector3 start{0, 0, 0};
    // Only notes the touch. The velocity is set in the next FixedUpdate, so several contacts
    // before it, say with two neighbouring pieces, still give one bounce.
    void OnCollisionEnter(engine::Collision&) override { touched_ = true; }
    void FixedUpdate() override {
        // Used without a null check, so this component needs a Rigidbody on the same object.
        auto* body = GetComponent<engine::Rigidbody>();
        // The restart goes before the bounce: a ball below the limit goes back at rest even if it
        // has just touched something.
        if (transform().position().y < lowestY) {
            transform().SetPosition(start);
            body->SetVelocity({0, 0, 0});
        } else if (touched_) {
            body->SetVelocity({0, kBounceSpeed, 0});
        }
        // Cleared on every path, so a touch from before a restart cannot cause a bounce after it.
        touched_ = false;
    }

private:
    static constexpr float kBounceSpeed = 60.0f;
    bool touched_ = false;
};

// The new rect is a child of `parent`, so a label placed under a button moves with it.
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

void BuildCameraAndLight() {
    using namespace scene::tuning;
    // kGravity is used as a magnitude; the minus sign points it down.
    engine::Physics::SetGravity({0, -kGravity, 0});
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    // The height follows the ball's start, so the camera is framed on the top of the tower and
    // does not move with the ball.
    camera.transform().SetPosition({0, kBallStart.y + kCameraYOffset, -50});
    camera.transform().SetEulerAngles({kCameraPitch, 0, 0});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = kCameraFov;
    view.farClipPlane = 600;
    engine::GameObject& sun = engine::GameObject::Create("Directional Light");
    sun.transform().SetEulerAngles({55, -35, 0});
    sun.AddComponent<engine::Light>();
}

// A count of zero gives an empty tower; the division by `platforms` is inside the loop and is then
// never reached.
engine::Transform& BuildTower(int platforms) {
    const scene::TowerTemplates templates = scene::BuildTowerTemplates(scene::MakeLook());
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    constexpr int kGrades = int(std::size(templates.pools));
    for (int p = 0; p < platforms; ++p) {
        // Integer division spreads the grades evenly from top to bottom. With 3 grades and 10
        // platforms, p = 0–3 takes grade 0, 4–6 grade 1 and 7–9 grade 2. Within a grade the
        // templates are taken in turn by p, so every pool used must hold at least one.
        const auto& pool = templates.pools[p * kGrades / platforms];
        const engine::GameObject& original = *pool[size_t(p) % pool.size()];
        engine::GameObject& platform =
            engine::Instantiate(original, {0, -float(p) * kSpacing, 0},
                                engine::Euler({0, float(p) * 37.0f, 0}), &tower.transform());
        // Makes the clone active whatever state its template is kept in.
        platform.SetActive(true);
    }
    return tower.transform();
}

void BuildBall(int platforms) {
    using namespace scene::tuning;
    // The scale is worked into the radius, which the mesh and the collider share, so the two match
    // without scaling the transform.
    constexpr float kRadius = kBallMeshRadius * kBallScale;
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.transform().SetPosition(kBallStart);
    ball.AddComponent<engine::MeshFilter>().sharedMesh = engine::MeshGen::Sphere(kRadius);
    ball.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>("Standard"));
    auto& sphere = ball.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(kRadius);
    // With X, Z and rotation frozen the ball can only move up and down, so it stays over the same
    // spot of the tower.
    ball.AddComponent<engine::Rigidbody>().SetConstraints(
        engine::RigidbodyConstraints::FreezePositionX |
        engine::RigidbodyConstraints::FreezePositionZ |
        engine::RigidbodyConstraints::FreezeRotation);
    auto& restart = ball.AddComponent<Bounce>();
    restart.start = kBallStart;
    // The last platform is at -(platforms - 1) * kSpacing, so the limit lies one spacing and 20
    // units below it.
    restart.lowestY = -float(platforms) * kSpacing - 20.0f;
}

void BuildScores() {
    using namespace scene::tuning;
    const char* const kScores[] = {"+8", "+16", "+24"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& score = engine::GameObject::Create("Score");
        // Puts the three texts at x offsets -1, 0 and 1, one unit above the ball's start.
        score.transform().SetPosition(kBallStart + engine::Vector3(float(i) - 1.0f, 1.0f, 0));
        auto& text = score.AddComponent<engine::TextMesh>();
        text.text = kScores[i];
        text.color = {1, 0.85f, 0.3f, 1};
    }
}

void BuildMenu() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& ui = engine::GameObject::Create("Canvas");
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();
    auto& scaler = ui.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Sizes and offsets below are in units of this 1080 by 1920 reference and scale with the
    // screen.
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
    // Fills 0.7 of the full circle, which is 252 degrees.
    fill.fillAmount = 0.7f;
    // Keeps the badge from taking pointer hits.
    fill.raycastTarget = false;
}

}  // namespace bench
