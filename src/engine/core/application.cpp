/*
 * Keeps the process-wide application settings in one function-local static and serves them through
 * static methods. Configure and the two callback setters fill it; queries made earlier read the
 * defaults. Quit only raises a flag that the frame loop has to poll. Two free functions convert
 * languages to and from their names.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct ApplicationState {
    ApplicationInfo info;
    int targetFrameRate = -1;
    bool quitRequested = false;
    std::function<void(const std::string&)> urlOpener;
    std::function<NetworkReachability()> reachability;
};

// Built on the first call, so code running during static initialization can use it whatever the
// initialization order.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Indexed by the SystemLanguage value, so the entries must keep the enum's order and number.
constexpr const char* kLanguageNames[] = {
    "English",
    "German",
    "Italian",
    "Spanish",
    "Portuguese",
    "Japanese",
    "ChineseSimplified",
    "ChineseTraditional",
    "French",
    "Russian",
    "Korean",
    "Turkish",
    "Arabic",
    "Unknown",
};

// Registers during static initialization. The hook clears only the quit flag; info, frame rate and
// callbacks survive it.
const bool resetHookRegistered = [] {
    World::AddResetHook([] { State().quitRequested = false; });
    return true;
}();

}  // namespace

void Application::Configure(ApplicationInfo info) {
    State().info = std::move(info);
}
const ApplicationInfo& Application::info() {
    return State().info;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::OpenURL(const std::string& url) {
    if (State().urlOpener) {
        State().urlOpener(url);
    } else {
        Log::Info("OpenURL: " + url);
    }
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

NetworkReachability Application::internetReachability() {
    return State().reachability ? State().reachability() : NetworkReachability::NotReachable;
}

void Application::SetReachabilityProvider(std::function<NetworkReachability()> provider) {
    State().reachability = std::move(provider);
}

const char* SystemLanguageName(SystemLanguage language) {
    const int index = int(language);
    // An integer cast to the enum, such as -1 or 14, would index outside the table.
    if (index < 0 || index > int(SystemLanguage::Unknown))
        return "Unknown";
    return kLanguageNames[index];
}

// The match is exact: "German" gives index 1, while "german" falls through to Unknown.
SystemLanguage SystemLanguageFromName(const std::string& name) {
    for (int i = 0; i <= int(SystemLanguage::Unknown); ++i) {
        if (name == kLanguageNames[i])
            return SystemLanguage(i);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
