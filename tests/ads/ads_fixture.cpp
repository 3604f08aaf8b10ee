/*
 * Prepares the platform for the ad tests, builds managers and moves time on for them. SetUp
 * installs a local mediation SDK with short delays and an analytics recorder, and ties
 * reachability to `online`. Time passes through RunFrames, on which Run, RunUntil and
 * RunUntilLoaded rest, so what the SDK raised is delivered after each tick. CreateManager leaves
 * the start-up calls to the test, while StartManager makes them.
 */
#include "ads_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analytics/firebase_remote_config_controller.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "platform/platform.h"
#include "platform/service.h"

namespace spindrop::test {

void AdsTest::SetUp() {
    PlatformTest::SetUp();
    platform::ResetAll();
    Set("mediation.init_delay", "0.5");
    Set("mediation.load_delay", "0.25");
    Set("mediation.ad_duration", "1");
    Set("mediation.banner_refresh", "0");
    auto local = std::make_unique<platform::LocalMediationSdk>();
    // Kept before ownership moves to the service, so that tests can drive the SDK; the fixture
    // must not delete it.
    sdk = local.get();
    platform::Service<platform::IMediationSdk>::Install(std::move(local));
    platform::Service<platform::IAnalytics>::Install(
        std::make_unique<RecordingAnalytics>(&analytics));
    engine::Application::SetReachabilityProvider([this] {
        return online ? engine::NetworkReachability::ReachableViaLocalArea
                      : engine::NetworkReachability::NotReachable;
    });
}

void AdsTest::TearDown() {
    // The world first: the manager and its units unhook from the SDK as they go.
    engine::World::Get().Reset();
    platform::ResetAll();
    // The provider captured `this`, so it is dropped before the fixture goes away.
    engine::Application::SetReachabilityProvider(nullptr);
    if (!remoteFile.empty())
        std::filesystem::remove(remoteFile);
    PlatformTest::TearDown();
}

std::shared_ptr<ads::AdsSettings> AdsTest::DefaultSettings(bool bannerShowOnLoad) {
    auto banner = std::make_shared<ads::MaxAdsBannerUnit>("", kBannerId);
    banner->isShowOnLoad = bannerShowOnLoad;
    return std::make_shared<ads::AdsSettings>(
        ads::AdUnitsBanners(std::move(banner)),
        ads::AdUnitsInterstitials(
            std::make_shared<ads::MaxAdsInterstitialAdUnit>("", kInterstitialId)),
        ads::AdUnitsRewardeds(std::make_shared<ads::MaxAdsRewardedAdUnit>("", kRewardedId)));
}

ads::AdNetworksManager& AdsTest::CreateManager() {
    engine::World& world = engine::World::Get();
    // Awake is held back until the deferral ends, so the manager wakes with autoInitialize off and
    // its settings in place.
    world.BeginDeferredAwake();
    engine::GameObject& holder = engine::GameObject::Create("AdNetworksManager");
    auto& manager = holder.AddComponent<ads::AdNetworksManager>();
    manager.autoInitialize = false;
    manager.settingsDefault = DefaultSettings();
    world.EndDeferredAwake();
    return manager;
}

ads::AdNetworksManager& AdsTest::StartManager(std::shared_ptr<ads::AdsSettings> settings) {
    ads::AdNetworksManager& manager = CreateManager();
    if (settings)
        manager.settingsDefault = settings;
    manager.InitializeMaxSdk();
    manager.Initialize(manager.settingsDefault, true);
    return manager;
}

void AdsTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::Get().Tick(kFrame);
        sdk->Flush();
        platform::FlushFirebaseWorkers();
    }
}

void AdsTest::RemoteValues(const std::string& json, bool fetch) {
    // The process id keeps parallel runs apart, the counter the calls within one run.
    static int made = 0;
    remoteFile = (std::filesystem::temp_directory_path() /
                  ("spindrop-ads-remote-" + std::to_string(getpid()) + "-" +
                   std::to_string(made++) + ".json"))
                     .string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is set.
    std::ofstream(remoteFile) << json;
    Set("firebase.remote_config", remoteFile);
    Set("firebase.fetch_delay", "0.05");
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    if (fetch && !RunUntil([remote] { return remote->isUpdated(); }, 10))
        ADD_FAILURE() << "no remote fetch";
    if (fetch)
        RunFrames(1);  // onUpdated is raised the frame after the flag
}

void AdsTest::Run(double seconds) {
    // Rounds to the nearest frame: 0.27 s is 16.2 frames and gives 16, 5.5 s gives 330.
    RunFrames(int(seconds * 60.0 + 0.5));
}

bool AdsTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked before each frame and once after the last, so one that already
    // holds costs no frame; 5 s allow 300 frames.
    for (int frame = 0; frame < int(maxSeconds * 60.0); ++frame) {
        if (condition())
            return true;
        RunFrames(1);
    }
    return condition();
}

void AdsTest::RunUntilLoaded(ads::AdNetworksManager& manager) {
    // At most 600 frames, which is 10 s. The current settings are read anew on each pass, as they
    // can change until the manager is initialized. The banner's state is not waited for.
    for (int frame = 0; frame < 600; ++frame) {
        ads::AdsSettings* settings = manager.adUnitsCurrent();
        if (manager.IsInitialized() && settings &&
            settings->interstitialUnits().adUnit()->IsLoaded() &&
            settings->rewardedVideoUnits().adUnit()->IsLoaded()) {
            return;
        }
        RunFrames(1);
    }
    ADD_FAILURE() << "the units did not load";
}

}  // namespace spindrop::test
