/*
 * Holds one shared map in a function static, made on first use and emptied by the world-reset hook
 * registered with it.
 */
#include "foundation/performance_recoder.h"

#include "engine/core/world.h"

namespace foundation {

std::map<std::string, int64_t>& PerformanceRecoder::datas() {
    static std::map<std::string, int64_t> data;
    static const bool registered = [] {
        engine::World::AddResetHook([] { data.clear(); });
        return true;
    }();
    (void)registered;
    return data;
}

}  // namespace foundation
