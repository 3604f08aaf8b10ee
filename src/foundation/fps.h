// A frame-rate meter for the immediate-mode GUI: frames per second and milliseconds per
// frame, measured over `fpsMeasuringDelta` real seconds.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace foundation {

class Fps : public engine::Component {
public:
    // The label the immediate-mode GUI draws, with its style and place.
    struct Label {
        std::string text;
        float x = 0, y = 0, width = 0, height = 0;  // screen pixels, from the top-left
        int fontSize = 40;
        engine::Color color{1, 0.5f, 0, 1};  // orange, drawn without a background
    };

    float fpsMeasuringDelta = 2.0f;  // real seconds; set by the scene

    inline static engine::Ref<Fps> instance;

    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
    float m_FrameTime = 0;  // milliseconds

    // Becomes the instance and clears the recorder's data.
    void Start() override;
    void Update() override;
    // Draws `label` with the immediate-mode GUI.
    void OnGUI() override;

    // "FPS: 59.94, 16.68 ms" in a 200 x 200 rectangle at x = screenWidth / 2 - 40, y = 0.
    Label label(float screenWidth) const;
};

}  // namespace foundation
