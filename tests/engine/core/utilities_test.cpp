/*
 * Checks the core's seeded random numbers, events, dates and clock, point comparison and transform
 * arithmetic against hand-worked values. Each test builds its own state, such as a seed, an event
 * or a manual time, so none relies on another having run. All but the point comparison use the
 * engine fixture, whose log records handler failures and whose frames advance the manual clock.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "support/engine_fixture.h"

namespace {

class UtilitiesTest : public spindrop::test::EngineTest {};

TEST_F(UtilitiesTest, RandomRangeRules) {
    engine::Random::InitState(42);
    // Integer ranges exclude the upper bound and float ranges may include it. The two flags show
    // that both ends of 3 to 6 really come up, which the bounds checks alone would not.
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 6;
        const float f = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty or reversed integer range yields its first argument instead of failing.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(9, 2), 9);
}

TEST_F(UtilitiesTest, RandomIsReproducibleFromASeed) {
    engine::Random::InitState(7);
    const int a = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
}

TEST_F(UtilitiesTest, EventTokensRemoveOneHandlerAndThrowingHandlersAreContained) {
    engine::Event<int> event;
    int sum = 0;
    const auto first = event.add([&](int v) { sum += v; });
    event.add([](int) { throw std::runtime_error("bad handler"); });
    event.add([&](int v) { sum += 10 * v; });
    // The handlers add 1, throw, then add 10, giving 11: the exception neither reaches the caller
    // nor stops the handler after it. With the first removed, the next raise adds only 10, giving
    // 21.
    event(1);
    EXPECT_EQ(sum, 11);
    EXPECT_TRUE(log.Contains("Exception in event handler: bad handler"));
    event.remove(first);
    event(1);
    EXPECT_EQ(sum, 21);
    EXPECT_EQ(log.Count("Exception in event handler: bad handler"), 1);  // the repeat is counted
}

TEST_F(UtilitiesTest, HandlersAddedOrRemovedWhileRaisingTakeEffectSafely) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because each token gets its value only once add has returned, after
    // its lambda was made.
    engine::EventToken self = 0, later = 0;
    self = event.add([&] {
        calls.push_back("self");
        event.remove(self);
        event.add([&] { calls.push_back("added"); });
    });
    later = event.add([&] { calls.push_back("later"); });
    event.add([&] { event.remove(later); });
    // The first raise runs "self" and "later", and the handler added meanwhile has to wait. The
    // second runs only "added", and removing the already removed `later` again does no harm.
    event();
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "later", "added"}));
}

TEST_F(UtilitiesTest, DateTimeCalendarAndManualClock) {
    const engine::DateTime t(2024, 2, 29, 23, 59, 30);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    // 31 days of January plus 29. Thirty seconds more reach midnight and roll over to 1 March.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.AddSeconds(30).Day(), 1);
    EXPECT_EQ(t.AddSeconds(30).Month(), 3);
    EXPECT_EQ(engine::DateTime(1970, 1, 1).ToUnixSeconds(), 0);
    EXPECT_EQ(engine::DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(engine::DateTime(2026, 12, 23).DayOfWeek(), 3);  // a Wednesday

    engine::Clock::SetManual(*engine::DateTime::ParseIso("2026-01-31T23:59:00Z"));
    // Sixty frames of one second carry 23:59:00 on 31 January to 00:00:00 on 1 February.
    Frames(60, 1.0f);  // the manual clock moves with the frames
    const engine::DateTime now = engine::DateTime::UtcNow();
    EXPECT_EQ(now.Month(), 2);
    EXPECT_EQ(now.Day(), 1);
    EXPECT_EQ(now.Minute(), 0);
}

TEST_F(UtilitiesTest, ParseIsoTakesTheThreeFormsOfRealDatesOnly) {
    using engine::DateTimeKind;
    // A trailing Z makes the kind Utc; without it the kind is Unspecified. A date alone reads as
    // midnight.
    struct Good {
        const char* text;
        DateTimeKind kind;
        int year, month, day, second;
    };
    for (const Good& g : {Good{"2026-01-31T23:59:00Z", DateTimeKind::Utc, 2026, 1, 31, 0},
                          Good{"2024-02-29T00:00:59", DateTimeKind::Unspecified, 2024, 2, 29, 59},
                          Good{"2000-02-29", DateTimeKind::Unspecified, 2000, 2, 29, 0},
                          Good{"0001-01-01", DateTimeKind::Unspecified, 1, 1, 1, 0},
                          Good{"9999-12-31T23:59:59Z", DateTimeKind::Utc, 9999, 12, 31, 59}}) {
        const auto t = engine::DateTime::ParseIso(g.text);
        ASSERT_TRUE(t.has_value()) << g.text;
        EXPECT_EQ(t->Kind(), g.kind) << g.text;
        EXPECT_EQ(t->Year(), g.year) << g.text;
        EXPECT_EQ(t->Month(), g.month) << g.text;
        EXPECT_EQ(t->Day(), g.day) << g.text;
        EXPECT_EQ(t->Second(), g.second) << g.text;
    }
    // Leap years follow the Gregorian rule, so 1900-02-29 fails where 2000-02-29 passes. Fields
    // need their full digits, and hour 24, second 60, numeric offsets and characters before or
    // after the text are refused.
    for (const char* bad :
         {"2026-13-01", "yesterday", "", "2026-02-30", "2025-02-29", "1900-02-29", "2026-06-31",
          "0000-01-01", "2026-01-31T24:00:00", "2026-01-31T23:60:00", "2026-01-31T23:59:60Z",
          "2026-1-31", "2026-01-31T1:00:00", "2026-01-31 23:59:00", "2026-01-31T23:59:00+01",
          "-026-01-31", " 2026-01-31", "2026-01-31T23:59:00ZZ"}) {
        EXPECT_FALSE(engine::DateTime::ParseIso(bad).has_value()) << bad;
    }
}

TEST(SamePointTest, PointsCloserThanAboutOneHundredThousandthAreOne) {
    const engine::Vector3 p(1.0f, -2.0f, 3.0f);
    EXPECT_TRUE(engine::SamePoint(p, p));
    EXPECT_TRUE(engine::SamePoint(p, p + engine::Vector3(6e-6f, 0, 0)));
    EXPECT_FALSE(engine::SamePoint(p, p + engine::Vector3(0, 0, 2e-5f)));
    // Each axis differs by only 8e-6, but the distance is about 1.13e-5, so the limit applies to
    // the whole offset and not to each axis.
    EXPECT_FALSE(engine::SamePoint(p, p + engine::Vector3(8e-6f, 8e-6f, 0)));
}

TEST_F(UtilitiesTest, EulerRoundTripAndWorldPoseUnderARotatedParent) {
    const engine::Vector3 angles = engine::EulerAngles(engine::Euler(30, 45, 60));
    EXPECT_NEAR(angles.x, 30, 1e-3);
    EXPECT_NEAR(angles.y, 45, 1e-3);
    EXPECT_NEAR(angles.z, 60, 1e-3);

    engine::GameObject& parent = engine::GameObject::Create("Tower");
    engine::GameObject& piece = engine::GameObject::Create("Piece", &parent.transform());
    piece.transform().SetLocalPosition({0, 0, 2});
    parent.transform().Rotate({0, 1, 0}, 90);
    // A positive turn about +Y takes +Z towards +X.
    EXPECT_NEAR(piece.transform().position().x, 2, 1e-5);
    EXPECT_NEAR(piece.transform().position().z, 0, 1e-5);
    // Detaching keeps the world pose, so the local position changes from (0, 0, 2) to about (2, 0,
    // 0).
    piece.transform().SetParent(nullptr);
    EXPECT_NEAR(piece.transform().localPosition().x, 2, 1e-5);
}

}  // namespace
