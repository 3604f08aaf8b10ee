// The analytics channels, crash reporting, Umeng and the rate-us prompt placed in the
// game scene (process-wide: the copies a reload places again remove themselves), and the
// Facebook login button on the main menu.
#pragma once

#include "engine/core/transform.h"

namespace scene {

inline constexpr const char* kFacebookLoginButtonName = "FacebookLoginButton";

void BuildAnalyticsObjects(engine::Transform& mainMenu);

}  // namespace scene
