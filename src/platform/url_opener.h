// Opens addresses handed to engine::Application::OpenURL: logged, or given to the
// desktop's browser (xdg-open) when `url.open` says so. Only http, https and market
// addresses leave the process.
#pragma once

#include <string>

namespace platform {

// True when `url` is one the opener hands on.
bool IsOpenableUrl(const std::string& url);
void OpenUrl(const std::string& url);
void InstallUrlOpener();

}  // namespace platform
