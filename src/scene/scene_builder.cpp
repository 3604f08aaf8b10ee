/*
 * Assembles the game scene in code and registers its builder under kGameSceneName. Service and
 * advertisement objects come first; then one Look supplies the materials for the tower templates,
 * ball, base and camera backdrop. The parts are joined by references as they appear: the camera
 * follows the ball, the tap-to-start rig holds the camera, and the HUD is built around the ball.
 * Order therefore matters, since each step takes objects made by earlier ones. The HUD's play,
 * restart and next buttons are connected last, through references that are checked at each tap.
 */
#include "scene/scene_builder.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "game/base.h"
#include "game/main_camera.h"
#include "game/start_game_with_animation.h"
#include "scene/ad_break_screen.h"
#include "scene/ads_rules_setup.h"
#include "scene/ads_setup.h"
#include "scene/analytics_objects.h"
#include "scene/ball_builder.h"
#include "scene/effect_templates.h"
#include "scene/hud_builder.h"
#include "scene/look.h"
#include "scene/service_objects.h"
#include "scene/skin_portraits.h"
#include "scene/start_up_gate.h"
#include "scene/tower_templates.h"
#include "scene/tuning.h"

namespace scene {
namespace {

using engine::GameObject;
using namespace tuning;

void BuildLight() {
    GameObject& sun = GameObject::Create("Directional Light");
    sun.transform().SetEulerAngles({55, -35, 0});
    sun.AddComponent<engine::Light>().intensity = 0.95f;
}

game::MainCamera& BuildCamera(const Look& look, GameObject& ball) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    // The start height uses the same kCameraYOffset that MainCamera gets as Yoffset below, so the
    // menu view and the following view agree. Change both together.
    camera.transform().SetPosition({0, kBallStart.y + kCameraYOffset, -50});
    camera.transform().SetEulerAngles({kCameraPitch, 0, 0});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = kCameraFov;
    view.farClipPlane = 600;
    // Starts from all layers and clears a single bit, so an object placed on kPortraitLayer by
    // mistake disappears from the game view.
    view.cullingMask = ~(1 << kPortraitLayer);  // the skin studio is drawn into its textures
    // The background is a far quad in the scheme's background colour.
    GameObject& back = GameObject::Create("Background", &camera.transform());
    // As a child of the camera the quad moves with it and fills the view at any height. Its
    // distance of 400 must stay under the far plane of 600, or it would be clipped.
    back.transform().SetLocalPosition({0, 0, 400});
    back.AddComponent<engine::MeshFilter>().sharedMesh = engine::MeshGen::Quad(900);
    back.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.background);
    auto& follow = camera.AddComponent<game::MainCamera>();
    follow.mc = &ball;
    follow.Yoffset = kCameraYOffset;
    follow.isFolloving = false;  // the menu view until play starts
    return follow;
}

game::Base& BuildBase(const Look& look, const TowerTemplates& templates) {
    GameObject& holder = GameObject::Create("Base");
    auto& base = holder.AddComponent<game::Base>();
    // The pools are matched by position alone: 0 is begin and 5 is hell. Reordering them in
    // TowerTemplates would silently swap difficulties.
    base.begin = templates.pools[0];
    base.easy = templates.pools[1];
    base.mid = templates.pools[2];
    base.hard = templates.pools[3];
    base.harder = templates.pools[4];
    base.hell = templates.pools[5];
    base.finish = templates.finish;
    base.boost = templates.boost;
    base.flash = templates.flash;
    base.pumpin = templates.pumpin;
    base.UnitGeom = templates.poleSegment;
    GameObject& first = BuildFirstPlatform(look, holder.transform());
    // The first platform is both the only entry in the list and firstPlatform, so the tower starts
    // with one platform already counted.
    base.platforms = {&first};
    base.firstPlatform = &first;
    base.mainBranch = &GameObject::Create("mainBranch");
    // The pole above the first platform, so the menu shows a tower; the build adds the rest.
    GameObject& top = GameObject::Create("PoleTop");
    // The radius is 0.02 under kPoleRadius, which keeps this surface from coinciding with pole
    // pieces of the full radius and flickering against them.
    top.transform().SetPosition({0, -kRingThickness, 0});
    top.AddComponent<engine::MeshFilter>().sharedMesh =
        engine::MeshGen::Cylinder(kPoleRadius - 0.02f, 80.0f, 32);
    top.AddComponent<engine::MeshRenderer>().SetSharedMaterial(look.pole);
    base.currentYOffset = kFirstBuildY;
    base.rotateSpeed = kRotateSpeed;
    base.maxRotSpeed = kMaxRotSpeed;
    base.minSwipeDistX = kMinSwipeDistX;
    return base;
}

game::startGameWithAnimation& BuildTapToStart(game::MainCamera& camera) {
    GameObject& rig = GameObject::Create("mainstart");
    GameObject::Create("Pivot", &rig.transform());
    auto clip = std::make_shared<engine::AnimationClip>(game::startGameWithAnimation::kClip);
    // The curve finds its target by the child's name, so "Pivot" must match the object created
    // above. It eases that child's local height from 0 to 1 in 0.45 seconds.
    clip->SetCurve("Pivot", "localPosition.y", engine::AnimationCurve::EaseInOut(0, 0, 0.45f, 1));
    auto& animation = rig.AddComponent<engine::Animation>();
    // Nothing may move at load; the play button's StartAnimation call is what begins the start.
    animation.playAutomatically = false;
    animation.AddClip(clip);
    auto& tap = rig.AddComponent<game::startGameWithAnimation>();
    tap.anim = &animation;
    tap._cameraScript = &camera;
    return tap;
}

void BuildGameScene(engine::Scene&) {
    engine::Physics::SetGravity({0, -kGravity, 0});
    BuildServiceObjects();
    BuildStartUpGate();
    BuildAdsManager();
    BuildAdsRules();
    BuildAdBreakScreen();
    BuildLight();
    const Look look = MakeLook();
    // First, so that its start picks the theme before the tower's start reads it.
    meta::colorManager& colours = BuildColorScheme(look);
    const TowerTemplates templates = BuildTowerTemplates(look);
    game::mc& ball = BuildBall(look);
    ball.colorSchemen = &colours;
    game::Base& base = BuildBase(look, templates);
    game::MainCamera& camera = BuildCamera(look, ball.gameObject());
    BuildSceneEffects(ball, camera.transform());
    game::startGameWithAnimation& tap = BuildTapToStart(camera);
    const Hud hud = BuildHud(ball);
    BuildAnalyticsObjects(hud.ui->MM->transform());
    base.m_Beginer_RightLeft = hud.hint;

    // The listeners hold a Ref and test it, so a tap after the target is destroyed does nothing.
    // Capturing `tap` or `ball` by reference would dangle once this function returns.
    engine::Ref<game::startGameWithAnimation> start(&tap);
    hud.play->onClick.AddListener([start] {
        if (start)
            start->StartAnimation(0);
    });
    engine::Ref<game::mc> controller(&ball);
    hud.restart->onClick.AddListener([controller] {
        if (controller)
            controller->Restart();
    });
    hud.next->onClick.AddListener([controller] {
        if (controller)
            controller->NextStage();
    });
}

}  // namespace

void RegisterScenes() {
    engine::SceneManager::AddScene(kGameSceneName, BuildGameScene);
}

}  // namespace scene
