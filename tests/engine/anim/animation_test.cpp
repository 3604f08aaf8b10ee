/*
 * Drives animation clips frame by frame and reads the results back from the transforms and
 * materials they change. The fixture gives each test a fresh "Panel" object with an Animation on
 * it; tests add clips, call Play and let Frames advance the clock at 60 frames a second. The last
 * test puts an Animator on the same object and moves it through a small state machine by trigger,
 * by exit time and by direct Play calls.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationWrapMode;

// Moves local x from 0 to 10 over `length` seconds, so x is ten times the fraction of the clip
// played and a pose can be checked against the clock.
std::shared_ptr<AnimationClip> Slide(const char* name, float length, AnimationWrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, length, 10));
    clip->wrapMode = mode;
    return clip;
}

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because the object and component below are created in
        // the engine it prepares.
        EngineTest::SetUp();
        go = &engine::GameObject::Create("Panel");
        animation = &go->AddComponent<engine::Animation>();
    }

    engine::GameObject* go = nullptr;
    engine::Animation* animation = nullptr;
};

TEST_F(AnimationTest, OnceClipAdvancesNormalisedTimeThenStopsOnItsLastPose) {
    animation->AddClip(Slide("Open", 1.0f, AnimationWrapMode::Once));
    // Without this the frame below could start the clip early, and the half-second count after
    // Play would be off.
    animation->playAutomatically = false;
    Frames(1);
    ASSERT_TRUE(animation->Play("Open"));
    Frames(30);  // half a second

    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_NEAR((*animation)["Open"]->normalizedTime(), 0.5f, 0.02f);
    EXPECT_NEAR(go->transform().localPosition().x, 5.0f, 0.2f);

    // 30 + 31 = 61 frames, one more than the one-second clip needs, so rounding in the frame times
    // cannot leave it unfinished.
    Frames(31);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 10.0f);
}

TEST_F(AnimationTest, LoopingClipKeepsPlayingAndCountsLoopsInNormalisedTime) {
    animation->AddClip(Slide("Spin", 0.5f, AnimationWrapMode::Loop));
    animation->Play("Spin");
    Frames(45);  // 0.75 s: one and a half loops
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    // Normalised time is not wrapped: 0.75 s / 0.5 s = 1.5. The pose uses only the fraction, so x
    // is half of 10.
    EXPECT_NEAR((*animation)["Spin"]->normalizedTime(), 1.5f, 0.05f);
    EXPECT_NEAR(go->transform().localPosition().x, 5.0f, 0.4f);
}

TEST_F(AnimationTest, PlayingOneClipStopsTheOthers) {
    animation->AddClip(Slide("A", 1, AnimationWrapMode::Loop));
    animation->AddClip(Slide("B", 1, AnimationWrapMode::Loop));
    animation->Play("A");
    Frames(5);
    animation->Play("B");
    EXPECT_FALSE(animation->IsPlaying("A"));
    EXPECT_TRUE(animation->IsPlaying("B"));
    // No frame has run since Play("B"), so its time is still exactly zero.
    EXPECT_FLOAT_EQ((*animation)["B"]->time, 0);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(log.Contains("no clip named 'Missing'"));
    // A failed Play must leave the current clip running; the name is looked up before anything is
    // stopped.
    EXPECT_TRUE(animation->IsPlaying("B"));
}

TEST_F(AnimationTest, ClipsAnimateChildTransformsAndTheRenderersOwnColour) {
    engine::GameObject& child = engine::GameObject::Create("Lid", &go->transform());
    auto shared = std::make_shared<engine::Material>("Unlit/Color");
    child.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    auto fade = std::make_shared<AnimationClip>("Fade");
    fade->SetCurve("Lid", "material._Color.a", AnimationCurve::Linear(0, 1, 1, 0));
    fade->SetCurve("Lid", "localScale.y", AnimationCurve::Linear(0, 1, 1, 3));
    animation->AddClip(fade);
    animation->Play("Fade");
    Frames(30);

    const auto* renderer = child.GetComponent<engine::MeshRenderer>();
    // Animating the colour gives the renderer a material of its own, and sharedMaterial() now
    // returns that one. At half a second its alpha is 0.5, while `shared` keeps 1.
    EXPECT_NEAR(renderer->sharedMaterial()->GetColor("_Color").a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 1.0f);  // the shared material is untouched
    EXPECT_NEAR(child.transform().localScale().y, 2.0f, 0.06f);
}

TEST_F(AnimationTest, AnimatorFollowsTriggersAndExitTimesAndReportsItsState) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Idle", Slide("idle", 1, AnimationWrapMode::Loop), 1, true},
                          {"Pop", Slide("pop", 0.5f, AnimationWrapMode::Once), 1, false},
                          {"Gone", nullptr, 1, false}};
    // Idle leaves for Pop when the "pop" trigger is set; Pop leaves for Gone by exit time, once
    // its clip has played through in full (1.0).
    controller->transitions = {{"Idle", "Pop", "pop"}, {"Pop", "Gone", "", true, 1.0f}};
    auto& animator = go->AddComponent<engine::Animator>();
    animator.controller = controller;
    Frames(2);
    EXPECT_EQ(animator.currentStateName(), "Idle");

    animator.SetTrigger("pop");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Pop");
    EXPECT_FALSE(animator.GetBool("pop"));  // the trigger is spent

    animator.speed = 2;  // the half-second clip now takes a quarter
    Frames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    // Ten frames at double speed are 20/60 = 0.333 s of clip time, or 0.667 of the half-second
    // clip. The frame that entered Pop adds nothing, as its share of 0.033 would exceed the
    // tolerance.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 10 * 2 / 60.0f / 0.5f,
                0.01f);
    // Sixteen frames in all give 32/60 s of clip time, about 1.07 passes, which is just beyond the
    // exit time.
    Frames(6);
    EXPECT_EQ(animator.currentStateName(), "Gone");

    EXPECT_TRUE(animator.Play("Idle", 0.5f));
    // Play applies the pose at once: halfway through the slide is x = 5 with no frame run in
    // between.
    EXPECT_NEAR(go->transform().localPosition().x, 5.0f, 1e-3f);
    EXPECT_FALSE(animator.Play("Nowhere"));
}

}  // namespace
}  // namespace spindrop::test
