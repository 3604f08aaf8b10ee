// The host on which Routines runs tasks for code that has no component of its own.
#pragma once

#include "foundation/singleton_component.h"

namespace foundation {

class HelperComponent final : public SingletonComponent<HelperComponent> {};

}  // namespace foundation
