/*
 * Assembles the ball with its body, collider, controller, skins, effects, score text and sounds,
 * and returns the controller. BuildBall adds the controller before it calls the helpers, since
 * they fill its fields as they go. Effects come in two kinds: children of the ball, which move
 * with it, and templates made apart from it. Several children start inactive or with play on awake
 * off, so they wait for the game to start them. The Look passed in supplies the scheme's
 * materials; the other colours are written here.
 */
#include "scene/ball_builder.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object_pool.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_gen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text_mesh.h"
#include "game/active_skin_effect.h"
#include "game/new_add_core_text.h"
#include "game/pooled_effects.h"
#include "meta/skins_list_info.h"
#include "scene/effect_templates.h"
#include "scene/tuning.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;

// A looping emitter on the ball, left inactive. It keeps about rate times lifetime particles
// alive: 160 a second for 0.35 seconds is some 56.
GameObject& Trail(GameObject& ball, const char* name, float rate, float size, Color color) {
    GameObject& go = GameObject::Create(name, &ball.transform());
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.loop = true;
    ps.rateOverTime = rate;
    ps.startLifetime = 0.35f;
    ps.startSpeed = 0.4f;
    ps.startSize = size;
    ps.startColor = color;
    ps.colorOverLifetimeEnabled = true;
    // The keys are white, so the start colour keeps its hue and only the opacity falls, from 0.9
    // to 0 over a particle's life.
    ps.colorOverLifetime.SetKeys({{0, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}});
    go.SetActive(false);
    return go;
}

// Mesh and material are shared, not made per shape: the skins all hold the same sphere. A null
// parent makes a template instead of a child.
GameObject& Shape(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material) {
    GameObject& go = parent ? GameObject::Create(name, parent) : GameObject::CreateTemplate(name);
    go.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

engine::AudioSource& Sound(GameObject& ball, const char* name, const char* clip, float volume) {
    GameObject& go = GameObject::Create(name, &ball.transform());
    auto& source = go.AddComponent<engine::AudioSource>();
    source.clip = engine::AudioClip::Find(clip);
    source.volume = volume;
    return source;
}

// Skin k's surface: skin 0 wears the scheme's ball material, the others their own picture
// (tools/gen_skins.py), wrapped round the sphere.
std::shared_ptr<engine::Material> SkinMaterial(int k, const Look& look) {
    // Skin 0 holds the scheme's own material, so a change to that material shows on it too.
    if (k == 0)
        return look.ball;
    auto material = Lit(engine::Color::White(), 0.6f);
    material->mainTexture = engine::Texture2D::Load("skin_" + std::to_string(k));
    // A picture that fails to load leaves the skin plain white.
    if (material->mainTexture)
        material->mainTexture->wrapMode = engine::TextureWrapMode::Repeat;
    return material;
}

// The finish: confetti in four colours, thrown up and drifting down.
GameObject& Confetti() {
    GameObject& confetti =
        BurstTemplate("FinishEffect", {70, 20, 1.0f, 1.6f, {1.0f, 0.85f, 0.2f, 1}});
    for (const Color color :
         {Color{1, 0.3f, 0.55f, 1}, Color{0.25f, 0.8f, 1, 1}, Color{0.4f, 0.95f, 0.4f, 1}}) {
        // Added to the same object as the first colour, so one spawn throws all four; these three
        // get a weak gravity of 0.6.
        AddBurst(confetti, {60, 18, 0.9f, 1.6f, color}).gravityModifier = 0.6f;
    }
    return confetti;
}

void BuildSkins(GameObject& ball, game::mc& controller, const Look& look) {
    using engine::Ref;
    const BurstSpec small{10, 4, 0.25f, 0.35f, {1, 1, 1, 0.9f}};
    const BurstSpec large{40, 11, 0.45f, 0.55f, {1, 0.9f, 0.5f, 1}};
    GameObject& littlePot = BurstTemplate("SmallSplash", small);
    // A smash bursts: sparks and hot shards of the broken ring.
    GameObject& largePot = BurstTemplate("LargeSplash", large);
    AddBurst(largePot, {24, 15, 0.3f, 0.7f, {1, 0.45f, 0.1f, 1}}).gravityModifier = 1.6f;
    // A streak warms the ball into a glowing trail, then a trail of fire.
    GameObject& littleTrail = Trail(ball, "SmallTrail", 160, 1.4f, {1, 0.85f, 0.35f, 0.8f});
    GameObject& bigTrail = Trail(ball, "LargeTrail", 300, 1.9f, {1, 0.45f, 0.1f, 0.9f});
    // Longer-lived than Trail's 0.35: 300 a second for 0.55 seconds keeps about 165 particles
    // alive, some three times the small trail's 56.
    bigTrail.GetComponent<engine::ParticleSystem>()->startLifetime = 0.55f;
    GameObject& decal = GameObject::CreateTemplate("BounceMark");
    // A decal faces along its own z, so the random turn about z spins it in its plane; its
    // disc sits 1.48 down that axis, as it is placed 1.5 over the piece and laid on its back.
    engine::Transform& disc =
        Shape("Disc", &decal.transform(), engine::MeshGen::Cylinder(0.42f, 0.02f, 20), look.decal)
            .transform();
    // 1.5 less 1.48 leaves the disc's centre 0.02 above the piece, clear of its surface.
    disc.SetLocalPosition({0, 0, -1.48f});
    // Turns the cylinder's axis from y to the decal's z, so its flat face lies on the piece.
    disc.SetLocalEulerAngles({90, 0, 0});
    // Every mark a scene may show is made with the scene, so bounces clone none.
    engine::ObjectPool::Of(decal, game::kMaxDecals).Fill(game::kMaxDecals);
    GameObject& endEffect = BurstTemplate("EndEffect", {40, 9, 0.4f, 0.7f, {0.95f, 0.2f, 0.2f, 1}});
    GameObject& shield =
        Shape("Shield", &ball.transform(), engine::MeshGen::Sphere(0.8f, 12, 24), look.shield);
    shield.SetActive(false);
    GameObject& finishEffect = Confetti();
    GameObject& boom = BurstTemplate("BreakBurst", {30, 10, 0.3f, 0.5f, {0.9f, 0.95f, 1, 1}});

    GameObject& list = GameObject::Create("SkinsList", &ball.transform());
    auto& info = list.AddComponent<meta::SkinsListInfo>();
    // Fine enough for the skins' pictures to keep their shapes.
    const auto sphere = engine::MeshGen::Sphere(tuning::kBallMeshRadius, 24, 48);
    // Skin k sits at index k of the list. The skins differ in surface only: all of them point at
    // the same effect objects, so a change to one effect shows under every skin.
    for (int k = 0; k < 20; ++k) {
        GameObject& skin = Shape(("Skin" + std::to_string(k)).c_str(), &list.transform(), sphere,
                                 SkinMaterial(k, look));
        auto& slots = skin.AddComponent<game::ActiveSkinEffect>();
        slots._littlePot = &littlePot;
        slots._largePot = &largePot;
        slots._littleChongCi = &littleTrail;
        slots._bigChongCi = &bigTrail;
        slots._GloalColor = &decal;
        slots._EndEffect = &endEffect;
        slots._ReviveEffect = &shield;
        slots._FinishEffect = &finishEffect;
        slots._BoomEffect = &boom;
        skin.SetActive(k == 0);
        info.Skins.emplace_back(&skin);
    }
    // Kept out of Skins, so the list's indices stay 0 to 19.
    GameObject& bat = Shape("Batman", &list.transform(), sphere, Lit({0.2f, 0.15f, 0.25f, 1}));
    bat.SetActive(false);
    info.Batman = &bat;
    // Until the skin list starts, the worn skin's slots are skin 0's.
    controller.skinEffectList = {&littlePot, &largePot, &littleTrail,  &bigTrail, &decal,
                                 &endEffect, &shield,   &finishEffect, &boom};
}

void BuildScoreTexts(GameObject& ball, game::mc& controller) {
    GameObject& holder = GameObject::Create("ScoreTexts");
    holder.transform().SetParent(&ball.transform(), false);
    // Over the ball and in front of the pole, centred: a long streak text stays on screen.
    holder.transform().SetLocalPosition({0, 1.0f, -1.0f});
    auto& pool = holder.AddComponent<game::NewAddCoreText>();
    GameObject& text = GameObject::Create("ScoreText", &holder.transform());
    auto& mesh = text.AddComponent<engine::TextMesh>();
    mesh.fontSize = 64;
    mesh.fontStyle = engine::FontStyle::Bold;
    // A line about 2.1 world units tall: some 90 canvas units at the camera's distance.
    mesh.characterSize = 0.18f;
    // Anchored at its lower edge, so the text grows upwards from the holder, away from the ball.
    mesh.anchor = engine::TextAnchor::LowerCenter;
    mesh.color = {0.25f, 0.2f, 0.45f, 1};
    auto& floating = text.AddComponent<game::TextFloatingUp>();
    floating.height = 2.2f;
    floating.time = 0.8f;
    // The pattern itself stays hidden; the pool is given its floating component.
    text.SetActive(false);
    pool.textTemplate = &floating;
    controller.m_newAddCoreText = &pool;
}

// The shards the ball bursts into at a death and the killing piece's flash.
void BuildDeathBeat(game::mc& controller, const Look& look) {
    // Read once here, so the shards keep this colour if the ball's material changes later; with no
    // ball material they are white.
    const Color shards = look.ball ? look.ball->color() : Color::White();
    controller.psShatter = &BurstTemplate("Shards", {36, 10, 0.42f, 0.6f, shards});
    // Unlit, so the flash is equally bright whatever light falls on the piece.
    auto flash = std::make_shared<engine::Material>("Unlit/Color");
    flash->SetColor("_Color", {1, 0.95f, 0.9f, 1});
    controller.flashMat = std::move(flash);
}

}  // namespace

game::mc& BuildBall(const Look& look) {
    GameObject& ball = GameObject::Create("Ball");
    ball.SetTag("mc");
    ball.transform().SetPosition(tuning::kBallStart);
    ball.transform().SetLocalScale({tuning::kBallScale, tuning::kBallScale, tuning::kBallScale});
    auto material = std::make_shared<engine::PhysicMaterial>("Ball");
    auto& collider = ball.AddComponent<engine::SphereCollider>();
    // The radius of the skins' sphere, under the same scale, so the ball collides where it is
    // drawn.
    collider.SetRadius(tuning::kBallMeshRadius);
    collider.SetMaterial(material);
    auto& body = ball.AddComponent<engine::Rigidbody>();
    // Physics can move the ball up and down only: a slanted hit neither pushes it off its line nor
    // spins it.
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionX |
                        engine::RigidbodyConstraints::FreezePositionZ |
                        engine::RigidbodyConstraints::FreezeRotation);
    auto& controller = ball.AddComponent<game::mc>();
    controller.mat = material;
    controller.mcMat = look.smashed;
    controller.startDrag = tuning::kStartDrag;
    controller.finalDrag = tuning::kFinalDrag;
    BuildSkins(ball, controller, look);
    BuildScoreTexts(ball, controller);

    GameObject& splashes = GameObject::Create("Splash", &ball.transform());
    splashes.transform().SetLocalPosition({0, -0.5f, 0});
    controller.psSplash = &AddBurst(splashes, {8, 3, 0.22f, 0.3f, {1, 1, 1, 0.8f}});
    // Keeps the splash quiet until it is told to play.
    controller.psSplash->playOnAwake = false;
    GameObject& extra = GameObject::Create("SmashSplash", &ball.transform());
    controller.extraSplash = &AddBurst(extra, {24, 8, 0.3f, 0.4f, {1, 0.8f, 0.4f, 1}});
    controller.extraSplash->playOnAwake = false;
    controller.psPickup = &BurstTemplate("PassBurst", {16, 6, 0.28f, 0.4f, {1, 1, 1, 0.9f}});
    BuildDeathBeat(controller, look);
    // At radius 0.9 it lies just outside the shield's 0.8, so the two surfaces don't coincide when
    // both are up.
    GameObject& flashAura =
        Shape("FlashAura", &ball.transform(), engine::MeshGen::Sphere(0.9f, 10, 20), look.shield);
    flashAura.SetActive(false);
    controller.psFlash = &flashAura;
    GameObject& glow = Trail(ball, "Glow", 30, 0.9f, {1, 0.9f, 0.5f, 0.6f});
    controller.psGlow = &glow;
    GameObject& bat = GameObject::Create("BatEffect", &ball.transform());
    controller.wBatEffect = &AddBurst(bat, {20, 5, 0.3f, 0.5f, {0.3f, 0.2f, 0.4f, 1}});
    GameObject& fireworks = GameObject::Create("Fireworks", &ball.transform());
    controller.wFireworks = &AddBurst(fireworks, {50, 12, 0.35f, 1.0f, {1, 0.5f, 0.2f, 1}});

    // What hangs under the first moves with the ball; the other two are root objects and stay put
    // in the world.
    controller.wEffM = &GameObject::Create("EffectsMoving", &ball.transform());
    controller.wEffS = &GameObject::Create("EffectsStill");
    controller.wPlatforms = &GameObject::Create("BrokenPieces");

    controller.pass = &Sound(ball, "PassSound", "blip", 0.5f);
    controller.splash = &Sound(ball, "BounceSound", "bounce", 0.6f);
    controller.death = &Sound(ball, "DeathSound", "thud", 0.9f);
    // Coin, diamond and crown share one clip but not a source, so pickups in quick succession
    // don't cut each other off.
    controller.gold = &Sound(ball, "CoinSound", "chime", 0.6f);
    controller.diamond = &Sound(ball, "DiamondSound", "chime", 0.7f);
    controller.crown = &Sound(ball, "CrownSound", "chime", 0.7f);
    controller.openg = &Sound(ball, "FinishSound", "win", 0.8f);
    controller.gbreak = &Sound(ball, "GlassSound", "crack", 0.6f);
    controller.sbreak = &Sound(ball, "BreakSound", "crack", 0.5f);
    controller.fireworks = &Sound(ball, "FireworksSound", "win", 0.6f);
    return controller;
}

}  // namespace scene
