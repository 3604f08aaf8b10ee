// The daily chance-to-get-revive offer beside the seven-day panel: three revive tokens for
// a video, at most once an hour, for players past the offer's level with few tokens.
#pragma once

#include "engine/core/component.h"

namespace meta {

class M_ChanceToGetReviveShowCheck : public engine::Component {
public:
    // Saved "MM/dd/yyyy HH:mm:ss" of the offer's last use.
    static constexpr const char* strLoginSeeAdGetReward = "LoginSeeAdGetReward_Time";

    void Start() override;
    // Shows the child "AnChanceToGetRevive" exactly while the offer is due.
    void Refresh();
    // The level, token and time conditions of the offer (the video and panel aside).
    static bool OfferDue();
};

}  // namespace meta
