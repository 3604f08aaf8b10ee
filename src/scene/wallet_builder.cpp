#include "scene/wallet_builder.h"

#include "game/base.h"
#include "scene/menu_style.h"

namespace scene {

using namespace ui_kit;
using namespace menu_style;

engine::GameObject& BuildWallet(const std::string& name, engine::Transform& parent,
                                const Place& place, meta::UI& ui) {
    engine::Image& strip = Rounded(name, parent, place, kShade, 2);
    strip.raycastTarget = false;
    engine::Transform& t = strip.transform();
    Icon("CoinIcon", t, At({0, 0.5f}, {50, 0}, {64, 64}), "coin", kGold);
    engine::Text& coins = Label("coinCount", t, At({0, 0.5f}, {150, 0}, {140, 80}),
                                std::to_string(game::Base::currentCoin), 48, kWhite, true);
    Icon("CrownIcon", t, At({1, 0.5f}, {-190, 0}, {64, 64}), "crown", {1, 0.7f, 0.2f, 1});
    engine::Text& crowns = Label("crownCount", t, At({1, 0.5f}, {-80, 0}, {140, 80}),
                                 std::to_string(game::Base::currentCrown), 48, kWhite, true);
    for (engine::Text* label : {&coins, &crowns}) {
        label->alignment = engine::TextAnchor::MiddleLeft;
        ShrinkToFit(*label, 30);
    }
    ui.coinCounts.emplace_back(&coins);
    ui.crownCounts.emplace_back(&crowns);
    return strip.gameObject();
}

}  // namespace scene
