// The small rewarded-video offers around the revive: the daily chance-to-get-revive button
// and the revive-by-video choice, the direct video revive, the revive guide and the
// availability mark.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace meta {

// Daily offer (true: three tokens, its time saved) or revive-by-video choice (false).
class seeAdGetRevive : public engine::Component {
public:
    void onClick(bool bRegisterTime);
    void startADS(bool bRegisterTime);
};

// A free revive for a video, without the advertisement box.
class ReviveByRewardedVideo : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    float timer = 0;  // seconds since the button's state was last checked

    void Awake() override;
    void Update() override;
    void ShowAds();
    void OnRewarded(bool isReward);
};

// The revive guide: one paid revive, shown once.
class guidRevive : public engine::Component {
public:
    void OnClick();
};

// Shows `_obj` only while a rewarded video is ready; checked every second of normal play.
class checkSeeAdShow : public engine::Component {
public:
    float fTime = 0;
    engine::Ref<engine::GameObject> _obj;

    void Awake() override;
    void Update() override;
    void Check();
};

}  // namespace meta
