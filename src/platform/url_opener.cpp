/*
 * Checks an address, logs it and, when the url.open setting reads "browser", starts xdg-open on
 * it. InstallUrlOpener hands OpenUrl to the engine, which is how addresses from
 * Application::OpenURL get here. The setting is read anew on each call, so a change takes effect
 * with the next address.
 */
#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/settings.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::array kSettings = {
    SettingEntry{"url.open", SettingKind::Choice, "log",
                 "what opening an address does: log it, or open it in the desktop's browser",
                 "log|browser"},
};

void OpenInBrowser(const std::string& url) {
    // An argument vector, never a shell line: the address cannot become a command.
    std::string program = "xdg-open";
    // argv takes writable char pointers, so the const address is copied into a local string.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("OpenURL: xdg-open could not be started");
        return;
    }
    // A detached thread waits for the child, so no zombie is left and the caller does not block.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::span<const SettingEntry> UrlOpenerSettings() {
    return kSettings;
}

bool IsOpenableUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "market://"}) {
        if (url.rfind(scheme, 0) == 0)
            return true;
    }
    return false;
}

void OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("OpenURL: refused '" + url +
                             "' (not an http, https or market address)");
        return;
    }
    engine::Log::Info("OpenURL: " + url);
    if (Settings::Text("url.open") == "browser")
        OpenInBrowser(url);
}

void InstallUrlOpener() {
    engine::Application::SetUrlOpener(&OpenUrl);
}

}  // namespace platform
