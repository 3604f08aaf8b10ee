/*
 * Asks the platform bridge about launch intents and falls back to the store link. Launch checks
 * first, then starts the app, and treats an exception and a false result alike.
 */
#include "ads/app_install_checker.h"

#include <exception>

#include "engine/core/application.h"
#include "foundation/debug.h"
#include "foundation/store_link.h"
#include "platform/android_bridge.h"
#include "platform/service.h"

namespace ads {
namespace {

platform::IAndroidBridge& Bridge() {
    return platform::Service<platform::IAndroidBridge>::Get();
}

}  // namespace

bool AppInstallChecker::CheckAppInstallation(const std::string& bundleId) {
    try {
        return Bridge().HasLaunchIntent(bundleId);
    } catch (const std::exception& error) {
        // The error goes to the log, since the caller cannot tell it from a missing app.
        foundation::Debug::Log("AppInstallChecker: " + bundleId + ": " + error.what());
        return false;
    }
}

bool AppInstallChecker::Launch(const std::string& bundleId, bool isOpenMarket) {
    if (CheckAppInstallation(bundleId)) {
        try {
            if (Bridge().StartLaunchIntent(bundleId))
                return true;
        } catch (const std::exception& error) {
            foundation::Debug::Log("AppInstallChecker: launch " + bundleId + ": " + error.what());
        }
    }
    // Reached when the app is missing or did not start. Opening the store still returns false,
    // because true is kept for a started app.
    if (isOpenMarket)
        OpenStore(bundleId);
    return false;
}

void AppInstallChecker::OpenStore(const std::string& bundleId) {
    engine::Application::OpenURL(
        foundation::StoreAppLink(bundleId.empty() ? engine::Application::identifier() : bundleId));
}

}  // namespace ads
