/*
 * Builds a level's tower from one table row: CreateLevel picks the row, a builder lays the
 * platforms from the top down, then finish, pole and pickups follow. Both builders go through
 * ClonePlatform, which places a piece at currentYOffset and appends it to platforms; the builder
 * then lowers the offset, strips unwanted pieces and applies the theme. gametype, currentdata and
 * the theme flags have to be set before a builder runs, because it or the calls it makes read
 * them. Pickups come after the builders since they are placed on entries of platforms.
 */
#include <cmath>
#include <string>
#include <vector>

#include "analytics/firebase_remote_config_controller.h"
#include "data/config.h"
#include "data/profile_keys.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "game/mesh_clip_functions.h"
#include "game/pooled_effects.h"
#include "game/text_fields.h"
#include "meta/change_themes.h"
#include "meta/ui.h"

namespace game {

namespace Keys = data::ProfileKeys;

namespace {

constexpr float kPi = 3.1415927f;

// +1 with probability 6/10, -1 with 4/10.
float RandomSign() {
    return engine::Random::Range(-5, 5) >= 0 ? 1.0f : -1.0f;
}

engine::Quaternion AboutY(float degrees) {
    return engine::Euler({0, degrees, 0});
}

}  // namespace

// Gives the template pool, the drop to the next platform and the range of the turn in degrees.
// Grade 4 shares the default with 7 to 10 and with anything out of range, so a 0 gives the hard
// pool, not the first one.
Base::Grade Base::GradeOf(int grade) const {
    switch (grade) {
        case 1:
            return {&begin, 15.0f, 20, 60};
        case 2:
            return {&easy, 15.0f, 60, 80};
        case 3:
            return {&mid, 17.5f, 80, 120};
        case 5:
            return {&harder, 18.0f, 90, 220};
        case 6:
            return {&hell, 18.0f, 90, 260};
        default:
            return {&hard, 18.0f, 90, 180};
    }
}

void Base::CreateLevel() {
    const int level = currentLevel;
    engine::Log::Info("Create Level");
    engine::Log::Info("currentLevel = " + std::to_string(level));
    mc::stat = userstat::PLAYING;
    meta::UI* ui = meta::UI::Instance();
    if (!engine::PlayerPrefs::HasKey(Keys::isFirstPlay))
        meta::SetShown(m_Beginer_RightLeft, true);
    if (!isInifiteSpirite && currentSpirit <= 0) {
        if (ui)
            ui->ShowShop(1);
        return;
    }
    data::Config& config = data::Config::Instance();
    data::CSV* table = &config.basedata();
    int row = LevelRow(level);
    // Later choices win: a reward row replaces the level's row, and a GameMode other than 0
    // replaces both, with GameMode itself as the row number.
    if (mc::nextRewards != -1) {
        table = &config.rewardsdata();
        row = mc::nextRewards;
    }
    if (GameMode != 0) {
        table = &config.helldata();
        row = GameMode;
        if (ui && ui->stageText) {
            ui->stageText->text = LocalizedOrStored(table->getString(row, "name"));
            ui->stageText->gameObject().SetActive(true);
        }
    }
    currentdata = table;
    std::vector<std::string> entries = SplitText(table->getString(row, "manual"), '#');
    bool manual = entries.size() >= 3 && !table->getString(row, "manual").empty();
    // With GameMode set, AutomaticBuild is never reached. The three "0" entries have no
    // grade:index:angle fields, so ManualBuild uses its starting values for them: begin pool,
    // index 1, angle 0, no spacing.
    if (!manual && GameMode != 0) {
        entries = {"0", "0", "0"};
        manual = true;
    }
    gametype = table->getInt(row, "type");
    currentColor = table->getInt(row, "color");
    std::vector<std::string> boostFields = SplitText(table->getString(row, "boost"), '#');
    if (boostFields.size() < 3)
        boostFields = {"0", "0", "0"};
    _SetThemeBools();
    if (manual)
        ManualBuild(entries);
    else
        AutomaticBuild(level, row);
    BuildFinishAndPole();
    const int extraBoosts = ParseIntField(boostFields[2], "boost");
    for (int b = 0; b < extraBoosts && boost; ++b) {
        // Integer division sets the bounds and the upper one is left out: 40 entries give 2 to 33,
        // which spares the top of the tower and the finish.
        const int n = int(platforms.size());
        const int i = engine::Random::Range(n * 5 / 100, n * 85 / 100);
        if (platforms[size_t(i)])
            PlacePickup(*boost, *platforms[size_t(i)], engine::Random::Range(0.0f, 360.0f));
    }
    if (GameMode == 0)
        addStageBuff();
    mc* ball = mc::Instance();
    if (ball)
        ball->playFrontScenceEffect();
    ThemeChangeFirstPlatform();
    meta::SetShown(firstPlatform, true);
    meta::SetShown(mainBranch, true);
    if (ball)
        ball->isActive = true;
    if (ui) {
        meta::SetShown(ui->InfoBox, GameMode == 0);
        meta::SetShown(ui->HelInfoBox, GameMode != 0);
        meta::SetShown(ui->gameScence, true);
    }
}

// Swaps high grades for lower ones while the total stays the same, so the target still fits. With
// a bless count of 3, 4 to 6 fails give no pass and 8 give two.
void Base::EaseAfterFailures(int level) {
    const int fails = engine::PlayerPrefs::GetInt(Keys::FailCount, 0);
    const int bless =
        data::Config::Instance().vardata().getInt(data::Config::FailBlessCount, "NULL");
    if (level > 49 || fails <= bless)
        return;
    for (int pass = 0; pass < fails - 2 * bless; ++pass) {
        // Going down from 10 lets one platform fall through several grades in a single pass, since
        // the one just moved into g - 1 is there when that grade's turn comes. With one in grade 6
        // and two in grade 3, a pass ends with two in 3 and one in 2.
        for (int g = 10; g >= 3; --g) {
            if (GradeCount[size_t(g)] > 0) {
                --GradeCount[size_t(g)];
                ++GradeCount[size_t(g - 1)];
            }
        }
    }
}

void Base::AutomaticBuild(int level, int row) {
    data::CSV& table = *currentdata;
    // Levels past the table's end keep its last row's target; a bonus level reads its own row.
    const bool levelTable = currentdata == &data::Config::Instance().basedata();
    const int degreeRow = levelTable && level > 300 ? 300 : row;
    int target = 0;
    GradeCount = {};
    for (int k = 1; k <= 10; ++k) {
        const std::string column = "degree" + std::to_string(k);
        target += table.getInt(degreeRow, column);
        GradeCount[size_t(k)] = table.getInt(row, column);
    }
    // Each bonus goes into target and into a grade's count; raising just one would leave the tower
    // at the other's limit. Level 320 gets min(50, 54) = 50 of grade 4, 17 of grade 5 and 1 of
    // grade 6.
    if (level > 50) {
        const int bonus = std::min(50, (level - 50) / 5);
        target += bonus;
        GradeCount[4] += bonus;
    }
    if (level > 150) {
        const int bonus = std::min(30, (level - 150) / 10);
        target += bonus;
        GradeCount[5] += bonus;
    }
    if (level > 300) {
        const int bonus = std::min(20, (level - 300) / 20);
        target += bonus;
        GradeCount[6] += bonus;
    }
    EaseAfterFailures(level);
    int count = 0;
    for (int g = 1; g <= 10 && count < target; ++g) {
        if (GradeCount[size_t(g)] < 1)
            continue;
        const Grade grade = GradeOf(g);
        HidePlatformsObject(count);
        for (int q = 0; q < GradeCount[size_t(g)] && count < target; ++q) {
            const auto& pool = *grade.pool;
            if (pool.empty())
                break;
            const auto& original = pool[size_t(engine::Random::Range(0, int(pool.size())))];
            ClonePlatform(*original, constructAngle);
            // Turned after the clone, so this shapes the next platform. In grade 1 that one stands
            // 20 to 59 degrees to either side of this one and 15 lower.
            constructAngle +=
                RandomSign() * float(engine::Random::Range(grade.angleMin, grade.angleMax));
            currentYOffset -= grade.spacing;
            ++count;
            // If platforms held one entry before the build, the first clone has index 1, which
            // count has just become; the call has to follow the increment.
            HidePlatformsObject(count);
            _ApplyThemeChilds(platforms.back()->transform());
        }
    }
}

// grade, index and angle live outside the loop, so an entry that can't be read repeats the last
// one. Angles are absolute and constructAngle is left alone, unlike in AutomaticBuild. Without
// drift, 2:1:90 takes the second template of the easy pool, turned 90 degrees, and the next
// platform hangs 15 lower.
void Base::ManualBuild(const std::vector<std::string>& entries) {
    Grade grade{&begin, 0.0f, 0, 0};
    int index = 1;
    float angle = 0;
    for (size_t count = 0; count < entries.size(); ++count) {
        HidePlatformsObject(int(count));
        const std::vector<std::string> fields = SplitText(entries[count], ':');
        if (fields.size() >= 3) {
            const auto g = TryParseInt(fields[0]);
            const auto i = TryParseInt(fields[1]);
            const auto a = TryParseFloat(fields[2]);
            if (g && i && a) {
                const int drifted = IsDifficultyMod() ? LevelDifficultyModifyNew(*g) : *g;
                // Drift can push a grade past 6, where GradeOf would fall back to the hard pool;
                // the clamp turns 5 + 4 into 6, the hell pool.
                grade = GradeOf(std::clamp(drifted, 1, 6));
                index = *i;
                angle = *a;
            } else {
                engine::Log::Warning("Manual entry '" + entries[count] +
                                     "' is not grade:index:angle; the previous one is reused");
            }
        }
        const auto& pool = *grade.pool;
        if (pool.empty())
            continue;
        if (index < 0 || index >= int(pool.size()))
            index = 0;
        ClonePlatform(*pool[size_t(index)], angle);
        currentYOffset -= grade.spacing;
        HidePlatformsObject(int(count) + 1);
        _ApplyThemeChilds(platforms.back()->transform());
    }
}

// The copy becomes the last entry of platforms, which the builders read through platforms.back()
// right afterwards. Lowering currentYOffset is left to them.
engine::GameObject& Base::ClonePlatform(const engine::GameObject& original, float angle) {
    engine::GameObject& platform =
        engine::Instantiate(original, {0, currentYOffset, 0}, AboutY(angle), &transform());
    platform.SetActive(true);
    for (engine::Transform* piece : platform.transform().children())
        piece->ReserveChildren(piece->children().size() + size_t(kMarksPerPiece));
    platforms.emplace_back(&platform);
    return platform;
}

void Base::BuildFinishAndPole() {
    constructAngle += RandomSign() * float(engine::Random::Range(90, 180));
    if (finish)
        ClonePlatform(*finish, constructAngle);
    meta::Theme* theme = meta::ChangeThemes::m_chooseTheme();
    if (!theme || !UnitGeom || !mainBranch)
        return;
    // The pole starts at 60, above the platforms, and the extra segments make up for that. At
    // depth -310 there are 21 + 5 = 26 segments, the last at 60 - 15 * 25 = -315, and that one
    // gets its clip plane at -310.
    const int n = int(std::ceil(std::fabs(currentYOffset) / 15.0f)) + 5;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& segment =
            engine::Instantiate(*UnitGeom, {0, 60.0f - 15.0f * float(i), 0}, engine::Identity(),
                                &mainBranch->transform());
        segment.SetActive(true);
        if (theme->m_ClinderMat) {
            if (auto* renderer = segment.GetComponent<engine::MeshRenderer>())
                renderer->sharedMaterials = {theme->m_ClinderMat};
        }
        if (i == n - 1)
            segment.AddComponent<MeshClipFunctions>().SetPlane(currentYOffset, engine::Identity());
    }
}

// With the ball at x 0 and z -3, the radius is 3 and an angle of 270 gives x 0, z -3, right
// beneath it. Without a ball the radius is 0 and the pickup sits on the axis.
void Base::PlacePickup(const engine::GameObject& pickupTemplate, engine::GameObject& platform,
                       float angle) {
    // On the circle the ball falls along, so some turn of the tower brings it under the ball.
    const engine::Vector3 ballAt =
        mc::Instance() ? mc::Instance()->transform().position() : engine::Vector3(0, 0, 0);
    const float radius = std::hypot(ballAt.x, ballAt.z);
    const float radians = angle * kPi / 180.0f;
    const engine::Vector3 at(radius * std::cos(radians), platform.transform().position().y + 5.0f,
                             radius * std::sin(radians));
    engine::Instantiate(pickupTemplate, at, engine::Identity(), &platform.transform())
        .SetActive(true);
}

void Base::addStageBuff() {
    const int n = int(platforms.size());
    const int level = currentLevel;
    // Levels 4 to 8 use the fixed indexes 1 to 5 below, which need six entries.
    if (n < 6)
        return;
    auto on = [this](int i) -> engine::GameObject* { return platforms[size_t(i)].get(); };
    // The draw from 6 to N - 6 gives 6 whenever N <= 12: with six entries that is past the end.
    auto middle = [&]() -> engine::GameObject* {
        return n > 6 ? on(engine::Random::Range(6, n - 6)) : nullptr;
    };
    if (boost && level >= 4 && level <= 8 && on(level - 3))
        PlacePickup(*boost, *on(level - 3), 270.0f);
    if (boost && level >= 9) {
        if (engine::GameObject* p = middle())
            PlacePickup(*boost, *p, engine::Random::Range(0.0f, 360.0f));
    }
    if (flash && level >= 48) {
        if (engine::GameObject* p = middle())
            PlacePickup(*flash, *p, engine::Random::Range(0.0f, 360.0f));
    }
    // Levels 4, 9, 14 and so on place pumpins while character 6 or 7 of strSkin is '0'. Once the
    // number already got reaches the configured count, the loop no longer runs.
    const bool pumpkinSkinMissing = strSkin.size() > 7 && (strSkin[6] == '0' || strSkin[7] == '0');
    if (pumpin && (level + 1) % 5 == 0 && pumpkinSkinMissing) {
        const int count =
            data::Config::Instance().vardata().getInt(data::Config::PumpinBoxCount, "NULL") -
            engine::PlayerPrefs::GetInt(Keys::GotPumpinCount, 0);
        for (int k = 0; k < count; ++k) {
            if (engine::GameObject* p = on(engine::Random::Range(2, n - 2)))
                PlacePickup(*pumpin, *p, engine::Random::Range(0.0f, 360.0f));
        }
    }
}

float Base::DifficultyGrowPerLevelMin() const {
    return analytics::FirebaseRemoteConfigController::instance()->GetValue<float>(
        "difficulty_grow_per_level_min", 0.04f);
}

float Base::DifficultyGrowPerLevelMax() const {
    return analytics::FirebaseRemoteConfigController::instance()->GetValue<float>(
        "difficulty_grow_per_level_max", 0.15f);
}

// The answer is fixed only after the remote config reports an update. Until then each call reads
// it again, so a value that arrives late still counts.
bool Base::IsDifficultyMod() {
    if (_isDifficultyModSet)
        return _isDifficultyMod;
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    _isDifficultyMod = remote->GetValue<bool>("difficulty_mod", false);
    if (remote->isUpdated())
        _isDifficultyModSet = true;
    return _isDifficultyMod;
}

// The drift is drawn anew for each manual entry and grows with the level. With the default rates,
// level 40 draws between 1.6 and 6, so grade 2 becomes 4 to 8 before ManualBuild clamps it.
int Base::LevelDifficultyModifyNew(int crnt) {
    if (GameMode != 0)
        return crnt;
    const float level = float(currentLevel);
    const float drift = engine::Random::Range(DifficultyGrowPerLevelMin() * level,
                                              DifficultyGrowPerLevelMax() * level);
    return crnt + int(std::nearbyint(drift));
}

}  // namespace game
