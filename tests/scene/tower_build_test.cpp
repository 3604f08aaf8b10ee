// The tower build: platform counts by level, heights, manual lists (bad ones included),
// easing after failures, drift, finish and the pole cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "meta/add_gift_item.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;

class TowerBuild : public GameTest {
protected:
    void Build(int level) { StartPlayAt(level, 7); }
    // Clears the tower to the first platform, as a new scene would, for the next build.
    void Rebuild() {
        base().deletePlatforms();
        base().platforms.resize(1);
        base().currentYOffset = -15.0f;
    }
    int Generated() const { return int(base().platforms.size()) - 2; }  // first and finish
    static int DegreeSum(int row) {
        int sum = 0;
        for (int k = 1; k <= 10; ++k)
            sum += data::Config::Instance().basedata().getInt(row, "degree" + std::to_string(k));
        return sum;
    }
    static std::string Table(const std::string& manual, const std::string& boost = "0#0#0") {
        return "id,manual,type,color,boost,degree1,degree2,degree3,degree4,degree5,degree6,"
               "degree7,degree8,degree9,degree10\n1," +
               manual + ",0,0," + boost + ",2,0,0,0,0,0,0,0,0,0\n";
    }
    float Height(int index) const {
        return base().platforms[size_t(index)]->transform().position().y;
    }
};

TEST_F(TowerBuild, LevelZeroPlacesEightPlatformsFifteenApartThenTheFinish) {
    Build(0);
    ASSERT_EQ(Generated(), 8);
    for (int k = 1; k <= 8; ++k)
        EXPECT_FLOAT_EQ(Height(k), -15.0f * float(k)) << k;
    EXPECT_FLOAT_EQ(Height(9), -135.0f);
    EXPECT_EQ(base().platforms.back()->tag(), "Finish");
    EXPECT_EQ(game::mc::stat, game::userstat::PLAYING);
}

TEST_F(TowerBuild, LevelBonusesRaiseTheCountAndHighLevelsReadRow300ForTheTarget) {
    struct Case {
        int level, expected;
    };
    const int quotas101 = DegreeSum(101) + 50 + 25 + 5;
    const Case cases[] = {
        {70, DegreeSum(71) + 4},
        {400, std::min(DegreeSum(300) + 50 + 25 + 5, quotas101)},
    };
    for (const Case& c : cases) {
        Build(c.level);
        EXPECT_EQ(Generated(), c.expected) << "level " << c.level;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

// The bonus after every tenth level is built from the reward row the win chose, with the
// level's own bonuses on top; the 30 rows come round again from level 310.
TEST_F(TowerBuild, BonusLevelsReadTheirRewardRowWithTheLevelBonuses) {
    data::CSV& rewards = data::Config::Instance().rewardsdata();
    ASSERT_EQ(rewards.length, 30);
    Build(0);
    for (int level = 10; level <= 600; level += 10) {
        const int row = (level / 10 - 1) % rewards.length + 1;
        std::array<int, 11> quota{};
        int total = 0;
        for (int k = 1; k <= 10; ++k) {
            quota[size_t(k)] = rewards.getInt(row, "degree" + std::to_string(k));
            total += quota[size_t(k)];
        }
        const int bonuses[] = {level > 50 ? std::min(50, (level - 50) / 5) : 0,
                               level > 150 ? std::min(30, (level - 150) / 10) : 0,
                               level > 300 ? std::min(20, (level - 300) / 20) : 0};
        for (int b = 0; b < 3; ++b) {
            quota[size_t(4 + b)] += bonuses[b];
            total += bonuses[b];
        }
        Rebuild();
        PlayerPrefs::SetInt("currentLevel", level);
        PlayerPrefs::SetInt("pendingRewards", row);
        base().StartGame();
        ASSERT_EQ(base().currentdata, &rewards) << "level " << level;
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(base().GradeCount[size_t(k)], quota[size_t(k)]) << level << " grade " << k;
        EXPECT_EQ(Generated(), total) << "level " << level;
        EXPECT_GT(total, 0) << "level " << level;
    }
}

// The boost and flash of levels 9 and 48 go on a platform from 6 on: a tower of six entries
// has none there and gets neither; up to twelve entries they go on platform 6.
TEST_F(TowerBuild, MidTowerPickupsNeedASeventhEntry) {
    struct Case {
        int manualPlatforms;
        int expectedOn;  // -1: no boost or flash
    };
    const Case cases[] = {{4, -1}, {5, 6}, {10, 6}};
    for (const Case& c : cases) {
        std::string manual = "1:0:0";
        for (int k = 1; k < c.manualPlatforms; ++k)
            manual += "#1:0:0";
        std::string text =
            "id,manual,type,color,boost,degree1,degree2,degree3,degree4,degree5,degree6,"
            "degree7,degree8,degree9,degree10\n";
        for (int row = 1; row <= 60; ++row)
            text += std::to_string(row) + "," + manual + ",0,0,0#0#0,0,0,0,0,0,0,0,0,0,0\n";
        SwapTable(data::Config::Instance().basedata(), text);
        Build(48);
        ASSERT_EQ(int(base().platforms.size()), c.manualPlatforms + 2);
        std::vector<int> on;
        for (size_t i = 0; i < base().platforms.size(); ++i) {
            for (engine::Transform* child : base().platforms[i]->transform().children()) {
                if (child->CompareTag("boost") || child->CompareTag("flash"))
                    on.push_back(int(i));
            }
        }
        const std::vector<int> expected =
            c.expectedOn < 0 ? std::vector<int>{} : std::vector<int>{c.expectedOn, c.expectedOn};
        EXPECT_EQ(on, expected) << c.manualPlatforms << " platforms";
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

TEST_F(TowerBuild, ManualListFallsBackToIndexZeroAndReusesThePreviousEntry) {
    SwapTable(data::Config::Instance().basedata(), Table("1:0:0#2:5:90#x"));
    Build(0);
    ASSERT_EQ(Generated(), 3);
    EXPECT_FLOAT_EQ(Height(1), -15.0f);
    EXPECT_FLOAT_EQ(Height(2), -30.0f);
    EXPECT_FLOAT_EQ(Height(3), -45.0f);  // the reused entry keeps grade 2's spacing
    EXPECT_EQ(base().platforms[2]->name.rfind("Grade2_0", 0), 0u);
    EXPECT_EQ(base().platforms[3]->name.rfind("Grade2_0", 0), 0u);
    EXPECT_NEAR(base().platforms[3]->transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(TowerBuild, UnparsableManualEntryTakesTheMalformedFallbackAndIsLogged) {
    SwapTable(data::Config::Instance().basedata(), Table("a:b:c#1:0:0#1:1:0", "0#0#z"));
    Build(0);
    ASSERT_EQ(Generated(), 3);
    // Before any valid entry: pool begin, index 1, spacing 0.
    EXPECT_EQ(base().platforms[1]->name.rfind("Grade1_1", 0), 0u);
    EXPECT_FLOAT_EQ(Height(1), -15.0f);
    EXPECT_FLOAT_EQ(Height(2), -15.0f);
    EXPECT_FLOAT_EQ(Height(3), -30.0f);
    EXPECT_TRUE(log.Contains("'a:b:c' is not grade:index:angle"));
    EXPECT_TRUE(log.Contains("'z' in the boost field is not a whole number"));
}

// The level's own pickups: a boost from level 4 (on a fixed platform up to level 8), a flash
// from level 48, pumpkins on every fifth level while a pumpkin skin is missing, less those
// already collected. Boosts count the row's extra one too on level 48; the challenge levels 9
// and 49 have none.
TEST_F(TowerBuild, StagePickupsFollowTheLevel) {
    struct Case {
        int level, collected;
        const char* skins;
        int boosts, flashes, pumpkins, boostOn;  // boostOn: its platform, -1 anywhere
    };
    const char* fresh = "10000000000000000000";
    const Case cases[] = {
        {3, 0, fresh, 0, 0, 0, -1},  {4, 0, fresh, 1, 0, 3, 1},
        {4, 2, fresh, 1, 0, 1, 1},   {4, 0, "10000011000000000000", 1, 0, 0, 1},
        {8, 0, fresh, 1, 0, 0, 5},   {9, 0, "10000001000000000000", 1, 0, 3, -1},
        {47, 0, fresh, 1, 0, 0, -1}, {48, 0, fresh, 2, 1, 0, -1},
        {49, 3, fresh, 1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("GotPumpinCount", c.collected);
        PlayerPrefs::SetString("strSkin", c.skins);
        PlayerPrefs::SetInt("currentSpirit", 10);
        PlayerPrefs::SetInt("currentLevel", c.level);
        engine::Random::InitState(7);
        LoadGame();
        base().StartGame();  // counted before a frame: a pass breaks its platform apart
        int boosts = 0, flashes = 0, pumpkins = 0, boostOn = -1;
        const int n = int(base().platforms.size());
        for (int i = 0; i < n; ++i) {
            for (engine::Transform* child : base().platforms[size_t(i)]->transform().children()) {
                if (child->CompareTag("boost")) {
                    ++boosts;
                    boostOn = i;
                }
                flashes += child->CompareTag("flash");
                if (child->CompareTag("pumpin")) {
                    ++pumpkins;
                    EXPECT_TRUE(i >= 2 && i < n - 2) << "level " << c.level;
                }
            }
        }
        EXPECT_EQ(boosts, c.boosts) << "level " << c.level;
        EXPECT_EQ(flashes, c.flashes) << "level " << c.level;
        EXPECT_EQ(pumpkins, c.pumpkins) << "level " << c.level << ", " << c.collected;
        if (c.boostOn >= 0) {
            EXPECT_EQ(boostOn, c.boostOn) << "level " << c.level;
        }
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

// The ball falls along one circle about the pole: a pickup is reachable when some turn of
// the tower brings its trigger under the ball, that is when the trigger crosses that circle.
TEST_F(TowerBuild, EveryBoostFlashAndPumpkinSitsOnTheBallsCircle) {
    PlayerPrefs::SetString("strSkin", "10000000000000000000");  // pumpkins still to find
    Build(0);
    const engine::Vector3 ballAt = ball().transform().position();
    const float ballRadius = std::hypot(ballAt.x, ballAt.z);
    ASSERT_GT(ballRadius, 1.0f);
    int checked = 0;
    // The levels where each kind first comes, fixed platforms, rows with extra boosts and the
    // table's end.
    for (const int level : {4, 6, 8, 9, 14, 24, 48, 49, 99, 149, 150, 224, 299, 300}) {
        Rebuild();
        PlayerPrefs::SetInt("currentLevel", level);
        base().StartGame();
        for (size_t i = 1; i < base().platforms.size(); ++i) {
            for (engine::Transform* holder : base().platforms[i]->transform().children()) {
                if (!holder->CompareTag("boost") && !holder->CompareTag("flash") &&
                    !holder->CompareTag("pumpin"))
                    continue;
                // The pickup's model parts carry no collider; its triggers do.
                for (engine::Transform* trigger : holder->children()) {
                    const auto* box = trigger->gameObject().GetComponent<engine::BoxCollider>();
                    if (!box)
                        continue;
                    const engine::Vector3 at = trigger->position();
                    const float off = std::fabs(std::hypot(at.x, at.z) - ballRadius);
                    EXPECT_LT(off, box->size().x / 2) << "level " << level << " " << holder->tag();
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(TowerBuild, FailuresEaseEarlyLevelsOnePassPerFailureBeyondTwiceTheBlessing) {
    // Level 10 (row 11): quotas 2, 5, 2 for grades 1 to 3; FailBlessCount is 3.
    struct Case {
        int fails, g1, g2, g3;
    };
    const Case cases[] = {{0, 2, 5, 2}, {6, 2, 5, 2}, {7, 2, 6, 1}, {8, 2, 7, 0}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("FailCount", c.fails);
        Build(10);
        EXPECT_EQ(base().GradeCount[1], c.g1) << c.fails;
        EXPECT_EQ(base().GradeCount[2], c.g2) << c.fails;
        EXPECT_EQ(base().GradeCount[3], c.g3) << c.fails;
        EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), 0);  // cleared after the build
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

// A ball falling through the middle of a ring's gap comes down on the next ring of the
// grade, turned by the build's angle step, on a plain piece: a death is the player's aim,
// not the build's dice.
TEST_F(TowerBuild, ABallThroughAGapLandsOnAPlainPieceOfTheNextRing) {
    Build(0);
    const std::vector<engine::Ref<engine::GameObject>>* pools[] = {
        &base().begin, &base().easy, &base().mid, &base().hard, &base().harder, &base().hell};
    auto yaw = [](const engine::Transform& piece) {
        const float y = piece.localEulerAngles().y;
        return y - 360.0f * std::floor(y / 360.0f);
    };
    // The build's angle step between two rings of a grade, in whole degrees.
    const std::array<std::pair<int, int>, 6> turns = {
        {{20, 60}, {60, 80}, {80, 120}, {90, 180}, {90, 220}, {90, 260}}};
    for (int grade = 1; grade <= 6; ++grade) {
        const auto [fewest, most] = turns[size_t(grade - 1)];
        for (const auto& above : *pools[grade - 1]) {
            std::vector<float> yaws;
            for (engine::Transform* piece : above->transform().children()) {
                if (piece->gameObject().GetComponent<engine::MeshFilter>() &&
                    (piece->CompareTag("Untagged") || piece->CompareTag("Fail")))
                    yaws.push_back(yaw(*piece));
            }
            std::sort(yaws.begin(), yaws.end());
            ASSERT_GE(yaws.size(), 2u) << above->name;
            // Pieces stand one sector apart; the widest empty arc between them is the gap.
            float sweep = 360.0f, gapCentre = 0, gapWidth = 0;
            for (size_t i = 0; i < yaws.size(); ++i) {
                const float next = i + 1 < yaws.size() ? yaws[i + 1] : yaws[0] + 360.0f;
                sweep = std::min(sweep, next - yaws[i]);
                if (next - yaws[i] > gapWidth) {
                    gapWidth = next - yaws[i];
                    gapCentre = (yaws[i] + next) / 2;
                }
            }
            for (const auto& below : *pools[grade - 1]) {
                for (int turn = fewest; turn <= most; ++turn) {
                    for (const int sign : {-1, 1}) {
                        const float landing = gapCentre - float(sign * turn);
                        for (engine::Transform* piece : below->transform().children()) {
                            float off = std::fmod(std::fabs(landing - yaw(*piece)), 360.0f);
                            off = std::min(off, 360.0f - off);
                            EXPECT_FALSE(piece->CompareTag("Fail") && off < sweep / 2)
                                << above->name << " onto " << below->name << " turned "
                                << sign * turn;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(TowerBuild, DriftStaysWithinTheRemoteRangeAndNeverAppliesToHellStages) {
    StartPlay();
    Base::currentLevel = 100;
    for (int draw = 0; draw < 50; ++draw) {
        const int drifted = base().LevelDifficultyModifyNew(2);
        EXPECT_GE(drifted, 2 + 4);
        EXPECT_LE(drifted, 2 + 15);
    }
    Base::currentLevel = 0;
    EXPECT_EQ(base().LevelDifficultyModifyNew(3), 3);
    Base::GameMode = 1;
    Base::currentLevel = 100;
    EXPECT_EQ(base().LevelDifficultyModifyNew(3), 3);
}

TEST_F(TowerBuild, WithoutStaminaTheBuildStopsAndLeavesTheTowerEmpty) {
    StartPlay();
    EXPECT_EQ(Generated(), -1);  // only the first platform
    // The build asks for the stamina gifts instead.
    EXPECT_TRUE(meta::UI::IsShown(ui().ShopBox));
    ASSERT_TRUE(ui()._giftShop);
    EXPECT_EQ(ui()._giftShop->shopType, 1);
}

TEST_F(TowerBuild, ThePoleEndsAtTheFinish) {
    Build(0);
    Frames(2);  // the cut runs in the segment's first update
    engine::GameObject& pole = *base().mainBranch;
    ASSERT_GT(pole.transform().childCount(), 0);
    engine::Transform* lowest = pole.transform().GetChild(pole.transform().childCount() - 1);
    const auto mesh = lowest->gameObject().GetComponent<engine::MeshFilter>()->mesh();
    float bottom = 1e9f;
    for (const int index : mesh->triangles())
        bottom = std::min(bottom, lowest->TransformPoint(mesh->vertices()[size_t(index)]).y);
    EXPECT_NEAR(bottom, Height(int(base().platforms.size()) - 1), 0.01f);
}

}  // namespace
}  // namespace spindrop::test
