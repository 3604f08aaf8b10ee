// The debug overlay: a frame-rate counter and a log view. Made from its stored template
// through GlobalObject<UIDebug>::GetInstance().
#pragma once

#include "foundation/global_object.h"
#include "foundation/ui_fps.h"
#include "foundation/ui_logger.h"

namespace foundation {

class UIDebug : public GlobalObject<UIDebug> {
public:
    // Set by the scene; made or found when it awakes if not.
    engine::Ref<UIFPS> _fps;
    engine::Ref<UILogger> _logger;

    // Without a counter or a child "FPS", adds one at the top-left corner; takes the
    // UILogger of the child "Log" as the log view.
    void Awake() override;
};

}  // namespace foundation
