/*
 * Drives the haptics, vibrator and device-utility code against a LocalAndroidBridge that records
 * vibration requests, so each test can read back what was asked of the device. A test picks a
 * device by writing the android.os setting and installing a new bridge, calls the foundation
 * layer, then inspects bridge->vibrations(). The API level parsed from that setting is kept after
 * its first read, so device changes go through UseDevice, which resets the world first. The last
 * two tests cover the low-performance lookup and the InternalUtil life cycle from Initialize to
 * Release.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "foundation/android_device.h"
#include "foundation/android_util.h"
#include "foundation/debug.h"
#include "foundation/vibration.h"
#include "foundation/vibrator_android.h"
#include "platform/local_android_bridge.h"
#include "platform/platform.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "support/engine_fixture.h"

namespace {

using foundation::HapticTypes;
using platform::VibrationRecord;
using Kind = platform::VibrationRecord::Kind;

class HapticsTest : public spindrop::test::EngineTest {
protected:
    // The base fixture comes up first, then the platform services are cleared and an API 30 device
    // is installed. Tests that never call UseDevice themselves run on that device.
    void SetUp() override {
        EngineTest::SetUp();
        platform::ResetAll();
        UseDevice("Android OS 11 / API-30 (RP1A.200720.012)");
    }
    void TearDown() override {
        platform::ResetAll();
        EngineTest::TearDown();
    }

    // A fresh bridge describing the device; the world reset forgets the cached API level.
    void UseDevice(const std::string& osDescription) {
        engine::World::Get().Reset();
        // A failed assertion returns from this helper only; the calling test would carry on with
        // the earlier bridge pointer.
        ASSERT_EQ(platform::Settings::Set("android.os", osDescription), "");
        auto local = std::make_unique<platform::LocalAndroidBridge>();
        // The raw pointer has to be taken before std::move empties local. Ownership then passes to
        // the service, so this pointer is for inspection only and is refreshed by each UseDevice
        // call.
        bridge = local.get();
        platform::Service<platform::IAndroidBridge>::Install(std::move(local));
    }

    platform::LocalAndroidBridge* bridge = nullptr;
};

// One preset on one device with the request it must produce. The timings are milliseconds; for
// multi-step presets they alternate pause and pulse, beginning with a pause.
struct PresetCase {
    HapticTypes type;
    const char* os;
    Kind kind;
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;  // empty for the plain calls
};

TEST_F(HapticsTest, PresetsUseAmplitudeEffectsAboveApiLevel25) {
    const char* api26 = "Android OS 8.0.0 / API-26 (OPR6)";
    const char* api25 = "Android OS 7.1.1 / API-25 (NMF26)";
    // Read as pause and pulse pairs: 0 then 40, 20 then 40, 20 then 80, 20 then 20. That is
    // medium, medium, heavy, light, and the sum checked at the end is 240.
    const std::vector<int64_t> failure = {0, 40, 20, 40, 20, 80, 20, 20};
    // Above API 25 a preset carries amplitudes: light is 20 ms at 40, medium 40 ms at 120, heavy
    // 80 ms at 255. At API 25 the durations stay the same but the amplitudes are dropped. Compound
    // presets are built from these three with amplitude 0 in the pauses, so Success is light, a
    // pause of 20, then heavy: {0, 20, 20, 80} with {0, 40, 0, 255}.
    const PresetCase cases[] = {
        {HapticTypes::LightImpact, api26, Kind::Effect, {20}, {40}},
        {HapticTypes::Selection, api26, Kind::Effect, {20}, {40}},
        {HapticTypes::MediumImpact, api26, Kind::Effect, {40}, {120}},
        {HapticTypes::HeavyImpact, api26, Kind::Effect, {80}, {255}},
        {HapticTypes::LightImpact, api25, Kind::Plain, {20}, {}},
        {HapticTypes::HeavyImpact, api25, Kind::Plain, {80}, {}},
        {HapticTypes::Success, api26, Kind::Effect, {0, 20, 20, 80}, {0, 40, 0, 255}},
        {HapticTypes::Warning, api26, Kind::Effect, {0, 80, 20, 40}, {0, 255, 0, 120}},
        {HapticTypes::Warning, api25, Kind::Pattern, {0, 80, 20, 40}, {}},
        {HapticTypes::Failure,
         "Android OS 11 / API-30 (RP1A)",
         Kind::Effect,
         failure,
         {0, 120, 0, 120, 0, 255, 0, 40}},
        {HapticTypes::Failure, api25, Kind::Pattern, failure, {}},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " type " + std::to_string(int(c.type)));
        // The new bridge starts without recordings, so the single entry asserted below belongs to
        // this preset alone.
        UseDevice(c.os);
        foundation::Vibration::Haptic(c.type);
        ASSERT_EQ(bridge->vibrations().size(), 1u);
        const VibrationRecord& played = bridge->vibrations()[0];
        EXPECT_EQ(played.kind, c.kind);
        EXPECT_EQ(played.effect.timings, c.timings);
        EXPECT_EQ(played.effect.amplitudes, c.amplitudes);
        // Android takes -1 as "do not repeat"; a plain vibration has no repeat index, so it is
        // left out of the check.
        if (c.kind != Kind::Plain) {
            EXPECT_EQ(played.effect.repeat, -1);
        }
    }
    EXPECT_EQ(std::accumulate(failure.begin(), failure.end(), int64_t(0)), 240);
}

TEST_F(HapticsTest, ApiLevelIsReadOnceFromTheThreeCharactersAfterTheFirstDash) {
    // The three characters may include a blank on either side or be cut short by the end of the
    // text: "30 ", " 19" and "34" must all parse.
    const std::pair<const char*, int> cases[] = {
        {"Android OS 11 / API-30 (RP1A)", 30},
        {"Android OS 4.4 / API- 19 (KTU84P)", 19},
        {"Android OS 14 / API-34", 34},
    };
    for (const auto& [os, level] : cases) {
        UseDevice(os);
        EXPECT_EQ(foundation::VibratorAndroid::AndroidSDKVersion(), level) << os;
    }
    // Written without UseDevice, so the world is not reset. The 34 cached by the last case is
    // still answered, not the 19 now in the setting.
    ASSERT_EQ(platform::Settings::Set("android.os", "Android OS 4.4 / API-19"), "");
    EXPECT_EQ(foundation::VibratorAndroid::AndroidSDKVersion(), 34);
}

TEST_F(HapticsTest, ADescriptionWithoutApiLevelFallsBackToPlainVibrations) {
    // The first text has no dash at all. The second has one, but the characters after it are
    // "13-", which must not pass for level 13.
    for (const char* os : {"Linux 6.1", "Linux 6.1.0-13-amd64"}) {
        SCOPED_TRACE(os);
        UseDevice(os);
        foundation::Vibration::Haptic(HapticTypes::MediumImpact);
        foundation::Vibration::Haptic(HapticTypes::Success);
        ASSERT_EQ(bridge->vibrations().size(), 2u);
        EXPECT_EQ(bridge->vibrations()[0].kind, Kind::Plain);
        EXPECT_EQ(bridge->vibrations()[1].kind, Kind::Pattern);
        const auto lines = foundation::Debug::logList();
        // Two haptic calls give one log line, so the failed lookup is remembered just like a
        // successful one.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.find("no API level") != std::string::npos;
                                }),
                  1);
    }
}

TEST_F(HapticsTest, VibrateStartVibratesOnceWhateverTheOtherArguments) {
    auto* util = foundation::InternalUtil::GetInstance<foundation::AndroidUtil>();
    ASSERT_NE(util, nullptr);
    EXPECT_TRUE(util->vibrate_start(20, 0, -1));
    // The 500 and 3 leave no trace: the recording equals that of the call before, one plain
    // vibration of 20.
    EXPECT_TRUE(util->vibrate_start(20, 500, 3));
    // Stopping is recorded too, as the third entry of kind Cancel.
    util->vibrate_stop();
    ASSERT_EQ(bridge->vibrations().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(bridge->vibrations()[i].kind, Kind::Plain);
        EXPECT_EQ(bridge->vibrations()[i].effect.timings, std::vector<int64_t>{20});
    }
    EXPECT_EQ(bridge->vibrations()[2].kind, Kind::Cancel);
    // Plain vibrations stay plain on every API level.
    foundation::Vibration::Vibrate(35);
    EXPECT_EQ(bridge->vibrations().back().kind, Kind::Plain);
}

TEST_F(HapticsTest, LowPerformanceTableMatchesManufacturerInAnyCaseAndModelExactly) {
    struct Case {
        const char* manufacturer;
        const char* model;
        bool slow;
    };
    // "LgE" matches its manufacturer, yet "nexus 5x" fails on the case of the model. "Nexus 5X"
    // under google fails as well, because a model counts only together with its own manufacturer.
    const Case cases[] = {
        {"lge", "Nexus 5X", true},  {"LGE", "Nexus 5X", true},
        {"LgE", "nexus 5x", false}, {"xiaomi", "Redmi Note 8", false},
        {"Meizu", "M463C", true},   {"meizu", "魅族 M5 Note", true},
        {"smartisan", "", false},   {"google", "Nexus 5X", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foundation::AndroidDevice::checkLowPerformanceDevice(c.manufacturer, c.model),
                  c.slow)
            << c.manufacturer << " " << c.model;
    }
}

TEST_F(HapticsTest, InitialisationStoresTheAppAndDeviceAndRatesThePerformance) {
    // The application info is shared by the whole process, so the original is kept here and
    // configured again after the loop.
    const engine::ApplicationInfo saved = engine::Application::info();
    engine::ApplicationInfo info = saved;
    info.identifier = "com.spindrop.game";
    info.version = "1.2.3";
    info.deviceModel = "Nexus 5X";
    engine::Application::Configure(info);
    struct Case {
        const char* manufacturer;
        const char* apiLevel;
        bool slow;
    };
    // LGE with this model is slow by the table even at level 27. Google has no such entry, so the
    // API level decides: 20 is slow, 21 is not.
    for (const Case& c :
         {Case{"LGE", "27", true}, Case{"Google", "20", true}, Case{"Google", "21", false}}) {
        SCOPED_TRACE(std::string(c.manufacturer) + " " + c.apiLevel);
        UseDevice("Android OS / API-27");
        ASSERT_EQ(platform::Settings::Set("android.manufacturer", c.manufacturer), "");
        // The rating follows this setting rather than the API-27 in the description: the last two
        // cases differ only here and get different results.
        ASSERT_EQ(platform::Settings::Set("android.api_level", c.apiLevel), "");
        foundation::InternalUtil::Initialize();
        auto* util = foundation::InternalUtil::GetInstance<foundation::AndroidUtil>();
        ASSERT_NE(util, nullptr);
        EXPECT_EQ(util->BUILD_MODEL(), "Nexus 5X");
        EXPECT_EQ(util->packageName(), "com.spindrop.game");
        EXPECT_EQ(util->packageVersion(), "1.2.3");
        EXPECT_EQ(util->packageBundleCode(), 0);
        EXPECT_EQ(util->MANUFACTURER(), c.manufacturer);
        EXPECT_EQ(util->hasLowPerformanceDevice(), c.slow);
    }
    engine::Application::Configure(saved);
    EXPECT_TRUE(log.Contains("[InternalUtil] Initialize ..."));

    foundation::InternalUtil::Release();
    EXPECT_TRUE(log.Contains("[InternalUtil] Release ..."));
    EXPECT_EQ(foundation::InternalUtil::Instance(), nullptr);
    // A second cycle leaves the count at 1, so the release message is written for the first
    // Release only.
    foundation::InternalUtil::Initialize();
    foundation::InternalUtil::Release();
    EXPECT_EQ(log.Count("[InternalUtil] Release ..."), 1);
}

}  // namespace
