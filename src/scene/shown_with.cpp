/*
 * Copies the target's active state onto the picture late in each frame; a missing target hides it.
 */
#include "scene/shown_with.h"

namespace scene {

void ShownWith::LateUpdate() {
    if (picture)
        picture->SetEnabled(target && target->activeInHierarchy());
}

}  // namespace scene
