// The one object carrying every overlay the stand-ins draw (full-screen ad, banners,
// native dialogs). It survives scene loads and brings an event system of its own, so
// the overlays answer the pointer in any scene.
#pragma once

#include "engine/core/game_object.h"

namespace platform {

inline constexpr const char* kOverlaysObjectName = "PlatformOverlays";

engine::GameObject& CreateOverlays();

}  // namespace platform
