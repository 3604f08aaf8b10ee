/*
 * Checks keyframe curves by sampling Evaluate inside, at and past their keys. The preset curves
 * come from Linear and EaseInOut, while hand-built ones grow through AddKey, whose sorting and
 * tangents then shape what Evaluate returns. The wrap mode decides how a time past the last key is
 * mapped back into the curve.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::CurveWrap;

TEST(AnimationCurve, LinearCurveIsStraightAndClampsOutside) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    const struct {
        float time, value;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {1.5f, 7.5f}, {2, 10}, {3, 10}};
    for (const auto& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << c.time;
}

TEST(AnimationCurve, EaseInOutStartsAndEndsSlowly) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-4f);
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
    EXPECT_GT(curve.Evaluate(0.9f), 0.9f);
}

TEST(AnimationCurve, SmoothTangentsPassThroughEveryKeyWithoutCorners) {
    AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(1, 1);
    curve.AddKey(2, 0);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_NEAR(curve.Evaluate(1), 1, 1e-5f);
    // The middle key is a peak: its tangent is flat, so nearby values sit just below it.
    EXPECT_NEAR(curve.keys()[1].outTangent, 0, 1e-5f);
    // A straight line from (0, 0) to (1, 1) would give only 0.9 here; the flat tangent at the peak
    // lifts the curve above 0.95.
    EXPECT_GT(curve.Evaluate(0.9f), 0.95f);
    EXPECT_NEAR(curve.Evaluate(0.9f), curve.Evaluate(1.1f), 1e-4f);
}

TEST(AnimationCurve, KeysStaySortedAndReplaceAtTheSameTime) {
    AnimationCurve curve;
    curve.AddKey({2, 5});
    curve.AddKey({0, 1});
    // The key at time 2 is overwritten, not duplicated, and the returned 1 is its index once
    // sorted behind time 0.
    EXPECT_EQ(curve.AddKey({2, 7}), 1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 7);
}

TEST(AnimationCurve, WrapModesRepeatOrMirrorPastTheEnds) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.postWrapMode = CurveWrap::Loop;
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-4f);
    curve.postWrapMode = CurveWrap::PingPong;
    // Mirroring runs the overshoot backwards: 1.25 is 0.25 past the end, so the curve is read at 1
    // - 0.25 = 0.75.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-4f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesHaveSafeValues) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{1, 4}}).Evaluate(-2), 4);
}

}  // namespace
