// The game manager: builds the level's tower under its own transform, turns it under the
// player's finger and holds the statics shared by the game (level, mode, profile) that
// survive scene reloads.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "game/singleton_manager.h"
#include "meta/theme.h"

namespace data {
class CSV;
}

namespace game {

class Base : public engine::Component, public SingletonManager<Base> {
public:
    // Shared statics of the game core.
    inline static int currentLevel = 0;  // zero-based; the HUD shows currentLevel + 1
    inline static int GameMode = 0;      // 0 normal levels, k > 0 hell stage k
    inline static int gametype = 0;      // level type; 2 digging
    inline static int currentColor = 0;
    inline static float currentAngle2 = 0;
    inline static int forceCount = 0;   // smashes in this attempt
    inline static int showADCount = 0;  // rewarded videos opened in this attempt
    inline static int currentDepth = 0;
    inline static int crazyStat = 0;

    // Profile statics (loaded by GetBaseData and the ball's start).
    inline static int currentSpirit = 0;
    inline static int currentCoin = 0;
    inline static int currentCrown = 0;
    inline static int currentDiamond = 0;
    inline static int currentReverseMoney = 0;
    inline static int currentTickets = 0;
    inline static bool isNoAds = false;
    inline static bool isInifiteSpirite = false;
    inline static bool isInifiteRevive = false;
    inline static int vibrateOn = 1;
    inline static int currentSkin = 0;
    inline static std::string strSkin = "10000000000000000000";
    inline static std::array<int, 20> skinMaterial{};
    inline static std::string strMaterial = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    inline static std::array<int, 20> shopDatas{};
    inline static std::string strShopData = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    inline static std::array<int, 20> hellDatas{};
    inline static std::string strHellData = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    inline static int testedSkinStat = 0;
    inline static int testSkinLevel = 0;
    inline static int loginDays = 0;
    inline static std::string firstTime;
    inline static std::string lastTime;
    inline static std::string startTime;
    inline static int rewardsTimes = 0;
    inline static int rewardsGot = 0;
    inline static std::string lastrewards;

    // Saved levels above this read as it; a win there plays it again.
    static constexpr int kMaxLevel = 1000000;
    // The saved zero-based level, negative read as 0 and above the ceiling as the ceiling (the
    // profile load logs either).
    static int SavedLevel();
    // A saved wallet amount; a negative one (never written by the game) reads as 0 and stays
    // in the store until the next change rewrites it.
    static int SavedAmount(const char* key, int defaultValue);
    // The level table's row for zero-based level `level`: the table's 300 rows repeat.
    static int LevelRow(int level) { return level % 300 + 1; }

    // Back to the values before the first load (fresh worlds in tests).
    static void ResetStatics();

    // Scene-set: templates and the tower.
    std::vector<engine::Ref<engine::GameObject>> platforms;  // descent order; 0 the first
    std::vector<engine::Ref<engine::GameObject>> begin, easy, mid, hard, harder, hell;
    engine::Ref<engine::GameObject> finish, boost, flash, pumpin, UnitGeom;
    engine::Ref<engine::GameObject> firstPlatform, mainBranch, m_Beginer_RightLeft;
    float currentYOffset = -15.0f;
    float constructAngle = 0.0f;  // degrees
    bool reset = false;           // developer switch: wipe the store at start-up

    // Scene-set: rotation input.
    float rotateSpeed = 360.0f;    // degrees per screen width of drag
    float maxRotSpeed = 60.0f;     // pixels counted per frame at most
    float minSwipeDistX = 0.004f;  // dead zone (see UpdateInput)
    float currentAngle = 0.0f;     // degrees
    float currentAngleSpeed = 0.0f;
    float startPosX = 0.0f;
    std::vector<float> speedHistory;

    // Build state.
    data::CSV* currentdata = nullptr;
    std::array<int, 15> GradeCount{};
    bool is_m_Panzi = false, is_m_DiePanzi = false, is_x_Panzi = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Start-up and play (base.cpp).
    void StartGame();
    void deletePlatforms();
    void Revive(int index);
    void UpdateInput();

    // Tower build (base_build.cpp).
    void CreateLevel();
    void addStageBuff();
    int LevelDifficultyModifyNew(int crnt);
    float DifficultyGrowPerLevelMin() const;
    float DifficultyGrowPerLevelMax() const;
    bool IsDifficultyMod();
    // Places a pickup on platform p at `angle` degrees.
    void PlacePickup(const engine::GameObject& pickupTemplate, engine::GameObject& platform,
                     float angle);

    // Decorations and theme materials (base_theme.cpp).
    void HidePlatformsObject(int platcount);
    static void HidePlatformPer(meta::ThemeType Type, engine::Transform& child);
    void HidePlatformsObjectOnStart(meta::ThemeType Type);
    void ThemeChangeFirstPlatform();
    void _SetThemeBools();
    void _ApplyTheme(engine::Transform& child);
    void _ApplyThemeChilds(engine::Transform& t);
    const std::vector<std::shared_ptr<engine::Material>>& _GetMaterial(
        const std::shared_ptr<engine::Material>& m);

    // Profile (base_profile.cpp).
    void GetBaseData();
    static void AddUserSprite(int count, bool bMaxLimit);
    static void AddRiviveMoney(int count);
    static void AddHellTicket(int count);
    static bool hasGotSkin(int index);
    static void SetSkinData(int index, bool got);
    static void setMaterialData(int skinid, int count);
    static void setShopData(int itemid, int count);
    static void setHellData(int id, int rate);
    static int getHellData(int id);
    static float spendedMoney();
    static void SetSpendedMoney(float value);
    static int64_t GetTimeStamp(bool bSecondsflag);
    // Wear skin `skin` (shown and saved); UITestSkin only shows it, for a trial.
    static void UISetSkin(int skin);
    static void UITestSkin(int skin);

private:
    struct Grade {
        const std::vector<engine::Ref<engine::GameObject>>* pool;
        float spacing;
        int angleMin, angleMax;
    };
    Grade GradeOf(int grade) const;
    void AutomaticBuild(int level, int row);
    void ManualBuild(const std::vector<std::string>& entries);
    // The theme's material for a piece by its tag, where the matching flag allows it.
    void ApplyMaterialRule(engine::Transform& child, const meta::Theme& theme, bool panzi, bool die,
                           bool x);
    void EaseAfterFailures(int level);
    engine::GameObject& ClonePlatform(const engine::GameObject& original, float angle);
    void BuildFinishAndPole();
    void LoadLaunchDays();
    void LoadPendingReward();
    void LoadLevelLook();

    std::map<const engine::Material*, std::vector<std::shared_ptr<engine::Material>>> _matsCached;
    bool _isDifficultyMod = false;
    bool _isDifficultyModSet = false;
    float appliedAngle_ = 0;  // the rotation last given to the transform, degrees
};

}  // namespace game
