/*
 * Scales the turn by frame time, so frame rate does not change the speed.
 */
#include "scene/spinner.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace scene {

void Spinner::Update() {
    transform().Rotate({0.0f, 1.0f, 0.0f}, degreesPerSecond * engine::Time::deltaTime());
}

}  // namespace scene
