// The consent-platform manager's host: a hand-over queue with nothing of its own yet.
#pragma once

#include "foundation/component_sync.h"

namespace foundation {

class CMPAdmobManager : public ComponentSync {};

}  // namespace foundation
