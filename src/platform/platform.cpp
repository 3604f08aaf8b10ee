#include "platform/platform.h"

#include "engine/web/network_interfaces.h"
#include "engine/web/web_delivery.h"
#include "platform/advertising_id_plugin.h"
#include "platform/android_bridge.h"
#include "platform/detail/callback_thread.h"
#include "platform/engine_analytics.h"
#include "platform/facebook_sdk.h"
#include "platform/firebase.h"
#include "platform/game_services.h"
#include "platform/local_firebase.h"
#include "platform/mediation_sdk.h"
#include "platform/native_dialogs.h"
#include "platform/review_service.h"
#include "platform/service.h"
#include "platform/settings.h"
#include "platform/umeng_agent.h"
#include "platform/url_opener.h"

namespace platform {

void InstallForPlayer() {
    // The bridge is looked up on each call, so one installed later is the one that answers.
    engine::InstallReachability([] { return Service<IAndroidBridge>::Get().NetworkInterfaces(); });
    InstallUrlOpener();
}

void DeliverAtFrameStarts() {
    detail::CallbackThread::SetFrameLocked(true);
    engine::WebDelivery::HoldForFrameStarts(true);
}

void ResetAll() {
    Service<IMediationSdk>::Reset();
    Service<IFirebaseApp>::Reset();
    Service<IRemoteConfig>::Reset();
    Service<IAnalytics>::Reset();
    Service<ICrashlytics>::Reset();
    Service<IFacebookSdk>::Reset();
    Service<IReviewService>::Reset();
    Service<IUmengAgent>::Reset();
    Service<INativeDialogs>::Reset();
    Service<IAdvertisingIdPlugin>::Reset();
    Service<IAndroidBridge>::Reset();
    Service<IGameServices>::Reset();
    Service<IEngineAnalytics>::Reset();
    Settings::ResetToDefaults();
}

void FlushFirebaseWorkers() {
    // The app goes first because its worker hands fetches on to the config's; flushed the other
    // way round, a fetch could reach the config after its flush.
    if (auto* app = dynamic_cast<LocalFirebaseApp*>(&Service<IFirebaseApp>::Get()))
        app->Flush();
    if (auto* config = dynamic_cast<LocalRemoteConfig*>(&Service<IRemoteConfig>::Get()))
        config->Flush();
}

}  // namespace platform
