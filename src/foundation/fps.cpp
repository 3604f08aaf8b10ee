/*
 * Counts frames and real time until the measuring window has passed, then computes both figures
 * and starts a new window. OnGUI draws the latest figures through label(), so they stay unchanged
 * between windows and read zero until the first one ends.
 */
#include "foundation/fps.h"

#include <cstdio>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/gui.h"
#include "foundation/performance_recoder.h"

namespace foundation {
namespace {

const bool kResetHookRegistered = [] {
    engine::World::AddResetHook([] { Fps::instance = engine::Ref<Fps>(); });
    return true;
}();

}  // namespace

void Fps::Start() {
    (void)kResetHookRegistered;
    timePassed = 0;
    instance = this;
    PerformanceRecoder::datas().clear();
}

void Fps::Update() {
    ++m_FrameCount;
    // Real time, so a paused game (time scale 0) still shows its frame rate.
    timePassed += engine::Time::unscaledDeltaTime();
    if (timePassed <= fpsMeasuringDelta)
        return;
    // 120 frames in 2.002 s give 59.94 FPS and 16.68 ms. The count is at least 1 here, so the
    // division below never meets a zero rate.
    m_FPS = float(m_FrameCount) / timePassed;
    m_FrameTime = 1000.0f / m_FPS;
    timePassed = 0;
    m_FrameCount = 0;
}

Fps::Label Fps::label(float screenWidth) const {
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.2f, %.2f ms", m_FPS, m_FrameTime);
    Label shown;
    shown.text = text;
    // A screen 1080 pixels wide puts the left edge at 500.
    shown.x = screenWidth / 2 - 40;
    shown.width = 200;
    shown.height = 200;
    return shown;
}

void Fps::OnGUI() {
    const Label shown = label(float(engine::Screen::width()));
    engine::GUIStyle style;
    style.fontSize = shown.fontSize;
    style.textColor = shown.color;
    style.wordWrap = false;
    engine::GUI::Label({shown.x, shown.y, shown.width, shown.height}, shown.text, style);
}

}  // namespace foundation
