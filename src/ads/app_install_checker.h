// Installed apps, through the Android package manager's launch intents: whether one is
// installed, starting it, and its store page.
#pragma once

#include <string>

namespace ads {

class AppInstallChecker {
public:
    // Any error of the package manager counts as not installed.
    static bool CheckAppInstallation(const std::string& bundleId);
    // Starts the app when installed (true when it started); otherwise, or when starting
    // failed, opens its store page if `isOpenMarket`.
    static bool Launch(const std::string& bundleId, bool isOpenMarket);
    // The store page of `bundleId`, or of this application when it is empty.
    static void OpenStore(const std::string& bundleId);
};

}  // namespace ads
