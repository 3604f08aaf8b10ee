// The ball's skin models ("SkinsList"): shows the worn skin when it starts and hands its
// effect slots to the ball. The record "NowSkinIndex" says which one.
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
    // Shows skin `id` alone and makes its effects the ball's.
    void ShowSkin(int id);
};

}  // namespace meta
