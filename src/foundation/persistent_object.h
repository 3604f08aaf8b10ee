// Manager holders: scene objects found by name, or created to survive scene loads.
#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace foundation {

// The active scene object with this name, or a new empty one that survives scene loads.
engine::GameObject& FindOrCreatePersistentObject(const std::string& name);

}  // namespace foundation
