// The ball's skin models ("SkinsList"): shows the saved skin when the scene starts (a trial
// is never saved, so it ends there) and hands its effect slots to the ball. The record
// "NowSkinIndex" says which one.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace meta {

class SkinsListInfo : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Skins;  // by skin id
    engine::Ref<engine::GameObject> Batman;              // bat form of skin 7

    void Start() override;
    // Shows skin `id` alone (skin 0 for an id that is none) and makes its effects the
    // ball's; the id shown.
    int ShowSkin(int id);
};

}  // namespace meta
