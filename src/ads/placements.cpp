/*
 * Builds the placement text from a remote value and custom parts held in one shared state.
 * RetrievePlacements stores the value at once if remote configuration has been fetched, or else
 * subscribes and lets OnFirebaseUpdate retry. Get joins the stored text with the custom parts at
 * each call, so parts added later show up in the next result.
 */
#include "ads/placements.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "analytics/firebase_remote_config_controller.h"
#include "engine/core/world.h"
#include "foundation/debug.h"

namespace ads {
namespace {

struct PlacementState {
    std::string _placementCurrent;
    bool _isRetrieved = false;
    // Identifier and text, in the order the identifiers were first added.
    std::vector<std::pair<std::string, std::string>> _placementsCustom;
    std::optional<engine::EventToken> subscription;
};

PlacementState& State() {
    static PlacementState state = [] {
        // Registered once, on first use; each world reset then replaces the state with an empty
        // one.
        engine::World::AddResetHook([] { State() = PlacementState{}; });
        return PlacementState{};
    }();
    return state;
}

std::string CustomPart() {
    const auto& custom = State()._placementsCustom;
    if (custom.empty())
        return "";
    // Entries "a" and "b" give "|a b": one bar in front, spaces between.
    std::string text = "|";
    for (size_t i = 0; i < custom.size(); ++i)
        text += (i ? " " : "") + custom[i].second;
    foundation::Debug::Log("Placement custom: " + text);
    return text;
}

}  // namespace

void Placements::RetrievePlacements() {
    auto* remote = analytics::FirebaseRemoteConfigController::instance();
    if (!remote)
        return;
    if (remote->isUpdated()) {
        // A missing key gives an empty text, which still counts as retrieved.
        Set(remote->GetValue<std::string>(PLACEMENT_KEY_REMOTE, std::string()));
        return;
    }
    // The token check keeps repeated calls from subscribing more than once.
    if (!State().subscription)
        State().subscription = remote->onUpdated.add(&Placements::OnFirebaseUpdate);
}

void Placements::OnFirebaseUpdate() {
    PlacementState& state = State();
    if (state.subscription) {
        if (auto* remote = analytics::FirebaseRemoteConfigController::instance())
            remote->onUpdated.remove(*state.subscription);
        // Reset before the retry, since RetrievePlacements subscribes again only when no token is
        // held.
        state.subscription.reset();
    }
    RetrievePlacements();
}

void Placements::Set(const std::string& plc) {
    State()._isRetrieved = true;
    State()._placementCurrent = plc;
    foundation::Debug::Log("Retrieved placement: " + plc);
}

std::string Placements::Get() {
    // Custom parts are left out too until a value has been set.
    if (!State()._isRetrieved)
        return PLACEMENT_INVALID;
    return State()._placementCurrent + CustomPart();
}

void Placements::AddPlacementCustom(const std::string& placement, std::string identifier) {
    auto& custom = State()._placementsCustom;
    if (identifier.empty())
        identifier = "plc_" + std::to_string(custom.size());
    const auto found = std::find_if(custom.begin(), custom.end(),
                                    [&](const auto& entry) { return entry.first == identifier; });
    if (found != custom.end())
        found->second = placement;
    else
        custom.emplace_back(identifier, placement);
}

}  // namespace ads
