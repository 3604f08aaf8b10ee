/*
 * Drives the tower from start-up through play. Awake loads the profile, Start either resumes play
 * after a reload or dresses the first platform, and StartGame clears and rebuilds the level. While
 * the ball is active, each Update turns drag input into an angle, adds the fading glide speed and
 * passes the result to the transform. The static currentAngle2 mirrors the instance's angle.
 */
#include "game/base.h"

#include <algorithm>
#include <cmath>

#include "consent/vpn_checker_controller.h"
#include "data/profile_keys.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "foundation/internal_util.h"
#include "game/main_camera.h"
#include "game/mc.h"
#include "meta/change_themes.h"
#include "meta/ui.h"

namespace game {

namespace Keys = data::ProfileKeys;

namespace {

// Fresh worlds (tests) start from the values before the first load.
[[maybe_unused]] const bool kStaticsReset = [] {
    engine::World::AddResetHook([] {
        Base::ResetStatics();
        mc::ResetStatics();
    });
    return true;
}();

// Stored counts of a single attempt, which StartGame sets back to 0.
constexpr const char* kLevelCounters[] = {Keys::FailCount,      Keys::ReviveCount,
                                          Keys::BoostCount,     Keys::FlashCount,
                                          Keys::ReviveUseCount, Keys::ADReviveUseCount};

}  // namespace

void Base::ResetStatics() {
    currentLevel = GameMode = gametype = currentColor = 0;
    currentAngle2 = 0;
    forceCount = showADCount = currentDepth = crazyStat = 0;
    currentSpirit = currentCoin = currentCrown = currentDiamond = currentReverseMoney = 0;
    currentTickets = 0;
    isNoAds = isInifiteSpirite = isInifiteRevive = false;
    vibrateOn = 1;
    currentSkin = 0;
    strSkin = "10000000000000000000";
    skinMaterial = {};
    shopDatas = {};
    hellDatas = {};
    strMaterial = strShopData = strHellData = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    testedSkinStat = testSkinLevel = loginDays = rewardsTimes = rewardsGot = 0;
    firstTime.clear();
    lastTime.clear();
    startTime.clear();
    lastrewards.clear();
}

void Base::Awake() {
    foundation::InternalUtil::Initialize();
    engine::Application::SetTargetFrameRate(60);
    speedHistory.clear();
    speedHistory.reserve(5);  // the drag keeps its last samples and a fifth being added
    // The wipe comes before GetBaseData, so the profile is then loaded from an empty store into
    // reset statics.
    if (reset) {
        engine::PlayerPrefs::DeleteAll();
        ResetStatics();
        reset = false;
    }
    GetBaseData();
}

void Base::Start() {
    // A static flag outlives the scene, so it is cleared at once; otherwise the next start would
    // skip the menu state too.
    if (mc::go2Next) {
        mc::go2Next = false;
        if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
            if (auto* follow = camera->GetComponent<MainCamera>())
                follow->isFolloving = true;
        }
        if (meta::UI* ui = meta::UI::Instance())
            ui->GamePlay();
        return;
    }
    ThemeChangeFirstPlatform();
    if (meta::Theme* theme = meta::ChangeThemes::m_chooseTheme())
        HidePlatformsObjectOnStart(theme->m_ThemeType);
}

void Base::Update() {
    mc* ball = mc::Instance();
    if (!ball || !ball->isActive)
        return;
    UpdateInput();
    const float dt = engine::Time::deltaTime();
    // Removes a share of 5 * dt of the speed, about one twelfth per frame at 60 frames a second;
    // the cap makes a frame of 0.2 seconds or longer stop the glide completely.
    currentAngleSpeed = engine::Mathf::Lerp(currentAngleSpeed, 0.0f, std::min(1.0f, 5.0f * dt));
    currentAngle += currentAngleSpeed * dt;
    currentAngle2 = currentAngle;
    // A still tower keeps its pose, so its thousand pieces are not marked moved each frame.
    if (currentAngle != appliedAngle_) {
        transform().SetLocalEulerAngles({0, currentAngle, 0});
        appliedAngle_ = currentAngle;
    }
}

void Base::UpdateInput() {
    mc* ball = mc::Instance();
    meta::UI* ui = meta::UI::Instance();
    if (!ball || mc::stat == userstat::ADING || !ball->isGameStarted ||
        !consent::VpnCheckerController::instance()->isTestPassed())
        return;
    if (ui && (meta::UI::IsShown(ui->messagebox) || meta::UI::IsShown(ui->ShopBox)))
        return;
    const float x = engine::Input::mousePosition().x;
    // A press stops a running glide and drops old samples, then sets startPosX below so the first
    // drag step starts from the finger.
    if (engine::Input::GetMouseButtonDown(0)) {
        speedHistory.clear();
        currentAngleSpeed = 0;
    } else if (engine::Input::GetMouseButton(0)) {
        const float moved = x - startPosX;
        // With the default settings, 54 pixels to the right on a 1080-pixel screen give f = 0.05
        // and r = 18, so the angle falls by 18 degrees.
        const float d = std::clamp(std::fabs(moved), 0.0f, maxRotSpeed);
        const float f = d / float(std::max(1, engine::Screen::width()));
        const float r = f * (moved < 0 ? -1.0f : 1.0f) * rotateSpeed;
        currentAngleSpeed = 0;
        // A step inside the dead zone still turns the tower but is recorded as 0, so four resting
        // frames before the release leave no glide.
        speedHistory.push_back(f <= minSwipeDistX ? 0.0f : -r);
        if (speedHistory.size() > 4)
            speedHistory.erase(speedHistory.begin());
        currentAngle -= r;
        currentAngle2 = currentAngle;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        if (std::fabs(x - startPosX) <= minSwipeDistX)
            return;
        float sum = 0;
        for (float sample : speedHistory)
            sum += sample;
        // Up to four signed steps in degrees become a speed in degrees per second: four of -18
        // give 6 * -72 = -432.
        currentAngleSpeed = 6.0f * sum;
        speedHistory.clear();
    } else {
        return;
    }
    // The next step is measured from here, so each frame counts only its own movement.
    startPosX = x;
}

// Only the numbers change here; the transform follows in the next Update that finds the ball
// active.
void Base::Revive(int) {
    currentAngle = 0;
    currentAngle2 = 0;
}

void Base::deletePlatforms() {
    // Starts at 1 because the first platform is kept; a reference whose object is already gone
    // reads as null and is passed over.
    for (size_t i = 1; i < platforms.size(); ++i) {
        if (engine::GameObject* platform = platforms[i].get())
            engine::Destroy(*platform);
    }
}

void Base::StartGame() {
    deletePlatforms();
    // Must precede CreateLevel, so that the tower is built from freshly loaded profile values.
    GetBaseData();
    CreateLevel();
    if (mc* ball = mc::Instance())
        ball->setStartUp = true;
    forceCount = 0;
    showADCount = 0;
    for (const char* key : kLevelCounters)
        engine::PlayerPrefs::SetInt(key, 0);
    mc::startTime = engine::DateTime::Now();
}

}  // namespace game
