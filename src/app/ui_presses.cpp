/*
 * Turns the requested taps into mouse input at the start of frames. The hook first releases what
 * the previous frame pressed, then presses at the centre of each target due now and keeps that
 * point for the next release. The hook captures this object's address, so the object must not move
 * while it is registered.
 */
#include "app/ui_presses.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace app {

UiPresses::UiPresses(std::vector<UiPress> presses) : presses_(std::move(presses)) {
    // Without presses no hook is added, and the destructor has nothing to remove.
    if (presses_.empty())
        return;
    hook_ = engine::World::Get().AddPhaseHook(engine::FramePhase::FrameStart,
                                              [this] { OnFrameStart(); });
}

UiPresses::~UiPresses() {
    if (hook_)
        engine::World::Get().RemovePhaseHook(engine::FramePhase::FrameStart, hook_);
}

void UiPresses::OnFrameStart() {
    // Releases go first, so a tap due right after another is not ended by the older release.
    for (const engine::Vector2& at : releases_)
        engine::Input::PushMouseButton(0, false, at);
    releases_.clear();
    const int64_t frame = engine::Time::frameCount();
    for (const UiPress& press : presses_) {
        if (press.frame != frame)
            continue;
        engine::GameObject* target = engine::GameObject::Find(press.name);
        const auto* rect =
            target ? dynamic_cast<const engine::RectTransform*>(&target->transform()) : nullptr;
        if (!rect) {
            engine::Log::Error("--press: no active UI object named '" + press.name + "' in frame " +
                               std::to_string(frame));
            continue;
        }
        const engine::Vector2 centre = rect->screenRect().center();
        engine::Log::Info("--press: tap on '" + press.name + "' at " +
                          std::to_string(int(centre.x)) + "," + std::to_string(int(centre.y)) +
                          " in frame " + std::to_string(frame));
        engine::Input::PushMouseButton(0, true, centre);
        releases_.push_back(centre);
    }
}

}  // namespace app
