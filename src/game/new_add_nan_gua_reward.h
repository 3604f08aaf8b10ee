// The strip of pumpkin-reward icons: at most three, the oldest goes first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace game {

class NewAddNanGuaReward : public engine::Component {
public:
    engine::Ref<engine::Image> iconTemplate;  // scene-set
    std::vector<engine::Ref<engine::GameObject>> _List;
    std::vector<engine::Ref<engine::Sprite>> m_SpriteList;  // by the names' indices

    void Add(const std::string& spriteName);
    static int SpriteIndex(const std::string& spriteName);
};

}  // namespace game
