/*
 * Sums a rate for each measured frame and, when the interval has run down, writes the averages and
 * starts a new count.
 */
#include "foundation/ui_fps.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace foundation {

void UIFPS::Awake() {
    _text = GetComponent<engine::Text>();
    if (_text)
        return;
    engine::Text& made = gameObject().AddComponent<engine::Text>();
    made.font = "Arial";
    made.fontSize = 40;
    made.fontStyle = engine::FontStyle::Bold;
    made.alignment = engine::TextAnchor::MiddleLeft;
    made.color = engine::Color::Green();
    made.horizontalOverflow = engine::WrapMode::Overflow;
    made.text = "FPS: 99, 99 ms";
    _text = &made;
}

void UIFPS::Update() {
    const auto now = float(engine::Time::realtimeSinceStartup());
    _stepTime = now - _lastFrameTime;
    // A frame that took no measurable real time says nothing about the rate.
    if (_stepTime <= 0)
        return;
    _leftTime -= _stepTime;
    ++_frames;
    // Scaled by game speed: a 0.02 s frame adds 50 at scale 1, 25 at half speed and 0 at scale 0.
    _accumultatedTime += engine::Time::timeScale() / _stepTime;
    _maxTime = std::max(_maxTime, _stepTime);
    if (_leftTime <= 0) {
        char shown[64];
        // The milliseconds are the nominal interval split over the frames, so 50 frames in 1 s
        // show 20.00 ms. The count was raised above, so it cannot be zero here.
        std::snprintf(shown, sizeof shown, "FPS: %.2f, %.2f ms", _accumultatedTime / _frames,
                      _updateInterval / _frames * 1000.0f);
        if (_text)
            _text->text = shown;
        _accumultatedTime = 0;
        _maxTime = 0;
        _leftTime = _updateInterval;
        _frames = 0;
    }
    _lastFrameTime = now;
}

}  // namespace foundation
