// Hides a UI element and every image and text below it (inactive ones included): the
// graphics are disabled, made fully transparent and stop catching touches. Elements
// marked HEARTS are left alone, since hearts stay on in this build.
#pragma once

#include "engine/core/component.h"

namespace foundation {

enum class DisablerType { OTHER = 0, HEARTS = 1, SHIELDS = 2 };

class SafeDisabler : public engine::Component {
public:
    static constexpr bool isHeartsDisabled = false;
    static constexpr bool isShieldsDisabled = true;

    DisablerType type = DisablerType::OTHER;
    bool isStarted = false;

    void Start() override;
    // Each enable after the first start hides again what may have been shown meanwhile.
    void OnEnable() override;
    void Handle();
};

}  // namespace foundation
