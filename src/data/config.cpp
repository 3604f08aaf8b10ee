#include "data/config.h"

#include "engine/core/world.h"

namespace data {
namespace {

// A function-local static is constructed on first use, so it does not depend on the order of
// static initialisation.
std::unique_ptr<Config>& Current() {
    static std::unique_ptr<Config> config;
    return config;
}

// A reset world (tests) reads the tables afresh.
const bool resetHookRegistered = [] {
    // This destroys the tables too, so CSV references obtained before a reset must not be used
    // after it.
    engine::World::AddResetHook([] { Current().reset(); });
    return true;
}();

}  // namespace

Config& Config::Instance() {
    if (!Current())
        Current() = std::make_unique<Config>();
    return *Current();
}

CSV& Config::Table(std::unique_ptr<CSV>& slot, const char* file) {
    if (!slot) {
        slot = std::make_unique<CSV>(NotANumber::ReadsZero);
        slot->loadFileFromResources(file);
    }
    return *slot;
}

CSV& Config::vardata() {
    return Table(vardata_, "variable.csv");
}
CSV& Config::skindata() {
    return Table(skindata_, "skin.csv");
}
CSV& Config::basedata() {
    return Table(basedata_, "GradeSet.csv");
}
CSV& Config::rewardsdata() {
    return Table(rewardsdata_, "RewardSet.csv");
}
CSV& Config::helldata() {
    return Table(helldata_, "GradeSetHell.csv");
}
CSV& Config::loginrewardsdata() {
    return Table(loginrewardsdata_, "login_rewards.csv");
}
CSV& Config::pumpindata() {
    return Table(pumpindata_, "pumpin.csv");
}

}  // namespace data
