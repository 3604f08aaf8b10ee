/*
 * Runs the scene's whole start-up chain for ads, from the VPN test through the consent decision to
 * the choice of the settings record, against a faked device. Build creates the scene's objects,
 * and the tests then step frames until the manager is initialized or has to be still waiting.
 * Installed packages, network interfaces and launch failures are set as platform values, mostly
 * before Build so the chain sees them from the start. Progress is read from the log and from the
 * record the manager ended up with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_networks_manager_cap.h"
#include "ads/adnetworks_initializers.h"
#include "ads/app_install_checker.h"
#include "ads/banner_ad_unit.h"
#include "ads_fixture.h"
#include "consent/gdpr_consent.h"
#include "consent/vpn_checker_controller.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "foundation/debug.h"
#include "scene/ads_rules_setup.h"
#include "scene/ads_setup.h"
#include "scene/service_objects.h"
#include "scene/start_up_gate.h"

namespace {

using ads::AdnetworksAppdependentInitializer;
using ads::AdNetworksGDPRInitializer;
using ads::AdNetworksManager;

// The scene's ad manager, service objects and ad rules, without a consent region and with
// no tunnel interface unless a test says otherwise.
class ChainTest : public spindrop::test::AdsTest {
protected:
    // The base set-up comes first because it resets the platform; the values here go on top of it.
    // The identifier matters later, as an empty store request falls back to it.
    void SetUp() override {
        AdsTest::SetUp();
        Set("android.interfaces", "lo,eth0");
        Set("adid.delay", "0.1");
        engine::ApplicationInfo info;
        info.identifier = "com.spindrop.game";
        info.companyName = "Spindrop Games";
        info.version = "1.0";
        engine::Application::Configure(info);
        engine::Application::SetUrlOpener(
            [this](const std::string& url) { opened.push_back(url); });
    }
    // The opener captured `this` and is dropped before the base takes the world and platform down.
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        AdsTest::TearDown();
    }
    // All four builders run within one deferral, so no object awakes before the others exist,
    // whatever the order of the calls.
    void Build() {
        engine::World& world = engine::World::Get();
        world.BeginDeferredAwake();
        scene::BuildAdsManager();
        scene::BuildServiceObjects();
        scene::BuildStartUpGate();
        scene::BuildAdsRules();
        world.EndDeferredAwake();
    }
    // Usable only after Build or CreateManager, as the instance is dereferenced unchecked; the
    // same goes for Apps().
    static AdNetworksManager& Manager() { return *AdNetworksManager::instance(); }
    static AdnetworksAppdependentInitializer& Apps() {
        return *engine::FindObjectOfType<AdnetworksAppdependentInitializer>();
    }
    bool RunUntilInitialized(double seconds = 10) {
        return RunUntil([] { return Manager().IsInitialized(); }, seconds);
    }

    // Addresses the code asked to open, in order; recorded here so that nothing really opens.
    std::vector<std::string> opened;
};

TEST_F(ChainTest, ConsentAndVpnPassReleaseTheChainWithTheDefaultRecord) {
    Build();
    RunFrames(1);
    EXPECT_FALSE(Manager().IsAdsAllowed()) << "no ad before the VPN test passes";
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_TRUE(Manager().IsAdsAllowed());
    EXPECT_TRUE(
        log.Contains("###AdInit AdNetworksManagerVpnInitializer : Test Passed - INIT NEXT"));
    EXPECT_TRUE(log.Contains("###AdInit AdNetworksGDPRInitializer : OnGdprConsent True"));
    EXPECT_TRUE(log.Contains("###AdnetwInitializer: Init with default settings"));
    // Compares pointers: the manager must run on the very record it was given, not on an equal
    // copy.
    EXPECT_EQ(Manager().adUnitsCurrent(), Manager().settingsDefault.get());
    // The initializer checks its result some time after initialization, so 5.5 s are run before
    // its line is expected.
    Run(5.5);
    EXPECT_TRUE(log.Contains("###AdnetwInitializer: check OK"));
    EXPECT_EQ(log.Count("Initalize... 2"), 2) << "each held link passes its request on once";
}

// The scene's cap controller puts itself in front of the manager; a controller a test
// registered before the scene loads stays, and the cap controller's attempt is an error.
TEST_F(ChainTest, TheCapControllerIsCurrentUnlessOneCameFirst) {
    Build();
    EXPECT_NE(dynamic_cast<ads::AdNetworksManagerCap*>(AdNetworksManager::Current()), nullptr);
    EXPECT_TRUE(log.Contains("Set CurrentManager: AdNetworksManagerCap"));

    // The second half starts from an empty world, where the plain manager is registered before the
    // scene is built.
    engine::World::Get().Reset();
    AdNetworksManager& scripted = CreateManager();
    AdNetworksManager::Current(&scripted);
    Build();
    EXPECT_EQ(AdNetworksManager::Current(), &scripted);
    // The text has to match the logged line letter for letter, its spelling and run of spaces
    // included.
    EXPECT_THAT(foundation::Debug::logList(),
                testing::Contains("[Error] ###AdNetworks: CurrentManager alreday set to : "
                                  "AdNetworksManager   Can't set to AdNetworksManagerCap"));
}

// A request before the consent decision makes the consent manager decide, is held, and
// goes on with the real decision; a later request is dropped.
TEST_F(ChainTest, GdprLinkHoldsAnEarlyRequestAndDropsASecondOne) {
    Build();
    auto* gdpr = engine::FindObjectOfType<AdNetworksGDPRInitializer>();
    // No frame has run since Build, so the decision is still open. The false passed here differs
    // from the later decision on purpose, which lets the consent check below tell which of the two
    // was used.
    gdpr->Initialize(nullptr, false);
    EXPECT_TRUE(log.Contains("###AdInit AdNetworksGDPRInitializer : ###Force get gdpr"));
    EXPECT_TRUE(log.Contains("AdNetworksGDPRInitializer : cond: False initedAlre: False"));
    ASSERT_TRUE(RunUntil([&] { return gdpr->isInitializedAlready(); }, 5));
    EXPECT_TRUE(log.Contains("AdNetworksGDPRInitializer : Initialize +sett gdpr: True"));
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_TRUE(sdk->HasUserConsent()) << "the decision, not the request's false";

    // Cleared so that the missing "Initalize... 2" speaks for the second request alone; the first
    // pass through the chain has already logged that text.
    log.Clear();
    gdpr->Initialize(nullptr, true);
    EXPECT_TRUE(log.Contains("AdNetworksGDPRInitializer : cond: True initedAlre: True"));
    EXPECT_FALSE(log.Contains("Initalize... 2"));
}

// One set of installed packages and the settings record it must lead to.
struct CompanionCase {
    const char* name;
    const char* packages;
    bool bothAssigned;
    const char* record;  // the container's name; "" for the manager's default record
};

// Joins the chain fixture with the parameter, so each case gets its own fresh scene.
class CompanionAppsTest : public ChainTest, public testing::WithParamInterface<CompanionCase> {};

TEST_P(CompanionAppsTest, RecordFollowsTheInstalledApps) {
    Set("android.packages", GetParam().packages);
    Build();
    // Taken away after Build, when the initializer exists, and before the first frame, so the
    // chain has not yet chosen a record.
    if (!GetParam().bothAssigned)
        Apps()._settingsBoth = nullptr;
    ASSERT_TRUE(RunUntilInitialized());
    const std::string record = GetParam().record;
    if (record.empty()) {
        EXPECT_TRUE(log.Contains("###AdnetwInitializer: Init with default settings"));
        EXPECT_EQ(Manager().adUnitsCurrent(), Manager().settingsDefault.get());
    } else {
        EXPECT_TRUE(log.Contains("###AdnetwInitializer: Init with " + record));
        EXPECT_NE(Manager().adUnitsCurrent(), Manager().settingsDefault.get());
        // Asks the initializer again which record fits; its settings must be the object the
        // manager runs on.
        EXPECT_EQ(Apps().SettingsToInit()->settings.get(), Manager().adUnitsCurrent());
    }
    Run(5.5);
    EXPECT_TRUE(log.Contains("###AdnetwInitializer: check OK"));
}

// The last case has both apps installed but no record for the pair. It falls back to the default
// record, not to that of either single app.
INSTANTIATE_TEST_SUITE_P(
    Packages, CompanionAppsTest,
    testing::Values(
        CompanionCase{"None", "", true, ""},
        CompanionCase{"Osmerin", "com.brackwater.coinfield", true, scene::kSettingsOsmerinName},
        CompanionCase{"Palomino", "com.palomino.app", true, scene::kSettingsPalominoName},
        CompanionCase{"Both", "com.palomino.app,com.brackwater.coinfield", true,
                      scene::kSettingsBothName},
        CompanionCase{"BothUnassigned", "com.palomino.app,com.brackwater.coinfield", false, ""}),
    [](const testing::TestParamInfo<CompanionCase>& param) { return param.param.name; });

// A tunnel with a refusing server keeps the chain (and every ad) waiting; a later pass
// continues it.
TEST_F(ChainTest, VpnFailureHoldsTheChainUntilAPass) {
    // The added tun0 is what makes the device look tunnelled; the other tests list lo and eth0
    // only.
    Set("android.interfaces", "lo,eth0,tun0");
    Build();
    // Set after Build, as the controller does not exist before. A loopback port that refuses
    // connections makes the check fail without any outside network.
    consent::VpnCheckerController::instance()->vpnCheckBase = "http://127.0.0.1:1";
    Run(8);
    EXPECT_FALSE(consent::VpnCheckerController::instance()->isTestPassed());
    EXPECT_FALSE(Manager().IsInitialized());
    EXPECT_FALSE(Manager().IsAdsAllowed());
    // A banner may have been created by now, but it must not be on screen.
    EXPECT_TRUE(sdk->banners().empty() || !sdk->banners().front().shown);

    Set("android.interfaces", "lo,eth0");
    // The pass is set by hand, and the chain has to go on from it without being started again.
    consent::VpnCheckerController::instance()->SetIsTestPassed(true);
    ASSERT_TRUE(RunUntilInitialized());
    EXPECT_TRUE(Manager().IsAdsAllowed());
}

TEST_F(ChainTest, CheckReportsAManagerOnAnotherRecord) {
    Build();
    ASSERT_TRUE(RunUntilInitialized());
    Run(5.5);
    ASSERT_TRUE(log.Contains("check OK"));
    // With no companion app installed this is the record that applies. Swapping it after
    // initialization leaves the manager on the old one, a mismatch Check must report.
    Apps()._settingsNone = std::make_shared<ads::AdnetworksSettingContainer>(
        ads::AdnetworksSettingContainer{"Other", DefaultSettings()});
    // Called directly, because the timed check has already run and logged its OK.
    Apps().Check();
    EXPECT_THAT(foundation::Debug::logList(),
                testing::Contains("[Error] ADNETWORKS INITED WITH WRONG SETTINGS"));
}

TEST_F(ChainTest, LaunchStartsAnInstalledAppOrOpensItsStorePage) {
    // `launched` is the return value, true only when the app itself started; opening the store
    // page still returns false.
    struct Case {
        const char* packages;
        bool launchFails;
        bool isOpenMarket;
        bool launched;
        bool storeOpened;
    };
    const std::string store = "https://play.google.com/store/apps/details?id=";
    // A failed launch is treated like a missing app: the store page opens if isOpenMarket is set,
    // and nothing opens otherwise.
    for (const Case c :
         {Case{"com.palomino.app", false, true, true, false},
          Case{"com.palomino.app", true, true, false, true},
          Case{"com.palomino.app", true, false, false, false}, Case{"", false, true, false, true},
          Case{"", false, false, false, false}}) {
        SCOPED_TRACE(std::string(c.packages) + (c.launchFails ? " failing" : ""));
        opened.clear();
        Set("android.packages", c.packages);
        Set("android.launch_fails", c.launchFails ? "true" : "false");
        EXPECT_EQ(ads::AppInstallChecker::Launch("com.palomino.app", c.isOpenMarket), c.launched);
        EXPECT_EQ(opened, c.storeOpened ? std::vector<std::string>{store + "com.palomino.app"}
                                        : std::vector<std::string>{});
    }
    // An empty id stands for the running app's own identifier from SetUp. Other ids are
    // percent-encoded, so "a b&c" becomes a%20b%26c and its & cannot start a new query parameter.
    opened.clear();
    ads::AppInstallChecker::OpenStore("");
    ads::AppInstallChecker::OpenStore("a b&c");
    EXPECT_THAT(opened, testing::ElementsAre(store + "com.spindrop.game", store + "a%20b%26c"));
}

}  // namespace
