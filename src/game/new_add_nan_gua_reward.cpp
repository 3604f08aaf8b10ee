/*
 * Add appends a cloned icon to a short queue after dropping the oldest one if the queue is full,
 * and SpriteIndex turns the reward's name into a position in the sprite list.
 */
#include "game/new_add_nan_gua_reward.h"

#include "engine/core/objects.h"

namespace game {

int NewAddNanGuaReward::SpriteIndex(const std::string& spriteName) {
    if (spriteName == "boost")
        return 0;
    if (spriteName == "flash")
        return 1;
    if (spriteName == "spirit")
        return 2;
    if (spriteName == "revivemoney")
        return 3;
    if (spriteName == "frank")
        return 4;
    if (spriteName == "vampire")
        return 6;
    // Index 5 is the answer for every name not matched above, which is why "vampire" skips from 4
    // to 6.
    return 5;
}

void NewAddNanGuaReward::Add(const std::string& spriteName) {
    if (_List.size() > 2) {
        if (engine::GameObject* oldest = _List.front().get()) {
            oldest->SetActive(false);
            engine::Destroy(*oldest);
        }
        _List.erase(_List.begin());
    }
    if (!iconTemplate)
        return;
    engine::Image& icon = engine::Instantiate(*iconTemplate, &transform());
    icon.gameObject().SetActive(true);
    const size_t index = size_t(SpriteIndex(spriteName));
    // An index past the end of the list leaves the clone with the sprite it got from the template.
    if (index < m_SpriteList.size())
        icon.overrideSprite = m_SpriteList[index];
    _List.emplace_back(&icon.gameObject());
}

}  // namespace game
