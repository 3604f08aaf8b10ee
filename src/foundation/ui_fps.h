// An on-screen frame-rate counter: the average of (time scale / real frame time) and the
// frame time, refreshed every `_updateInterval` real seconds.
#pragma once

#include "engine/ui/text.h"

namespace foundation {

class UIFPS : public engine::Component {
public:
    float _updateInterval = 1.0f;  // real seconds; set by the scene

    // Takes the object's text element, or makes one.
    void Awake() override;
    void Update() override;

    engine::Text* text() const { return _text.get(); }

private:
    engine::Ref<engine::Text> _text;
    float _lastFrameTime = 0;  // real seconds since start
    float _accumultatedTime = 0;
    float _maxTime = 0;
    float _stepTime = 0;
    float _leftTime = 0;
    int _frames = 60;
};

}  // namespace foundation
