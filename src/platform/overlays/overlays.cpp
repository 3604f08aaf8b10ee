/*
 * Creates the host object that outlives scene loads and carries the event system and the three
 * overlays, each of which builds its canvas under the host on its first Update.
 */
#include "platform/overlays/overlays.h"

#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "platform/overlays/ad_overlay.h"
#include "platform/overlays/banner_overlay.h"
#include "platform/overlays/dialog_overlay.h"

namespace platform {

engine::GameObject& CreateOverlays() {
    engine::GameObject& host = engine::GameObject::Create(kOverlaysObjectName);
    engine::DontDestroyOnLoad(host);
    host.AddComponent<engine::EventSystem>();
    host.AddComponent<BannerOverlay>();
    host.AddComponent<DialogOverlay>();
    host.AddComponent<AdOverlay>();
    return host;
}

}  // namespace platform
