/*
 * Builds one rounded strip with two counters, coins in the left half and crowns in the right, each
 * an icon followed by a label showing the value at build time. Both labels are handed to the UI,
 * since nothing here follows later changes.
 */
#include "scene/wallet_builder.h"

#include "game/base.h"
#include "scene/menu_style.h"

namespace scene {
namespace {

using namespace ui_kit;
using namespace menu_style;

// One half of the strip: an icon and its count, left-aligned from `left`.
engine::Text& Counter(engine::Transform& strip, const char* name, const char* icon,
                      engine::Color tint, float left, float width, float height, int value) {
    const float iconSize = height * 0.64f;
    Icon(std::string(name) + "Icon", strip,
         At({0, 0.5f}, {left + iconSize / 2, 0}, {iconSize, iconSize}), icon, tint);
    // The icon and 16 units come off the width: 8 between icon and label, 8 left free at the end.
    // With height 50 and width 200 the icon is 32 and the label 152, from left + 40 to left + 192.
    const float labelWidth = width - iconSize - 16;
    engine::Text& label = Label(
        name, strip, At({0, 0.5f}, {left + iconSize + 8 + labelWidth / 2, 0}, {labelWidth, height}),
        std::to_string(value), int(height * 0.52f), kWhite, true);
    label.alignment = engine::TextAnchor::MiddleLeft;
    ShrinkToFit(label, int(height * 0.4f));
    return label;
}

}  // namespace

engine::GameObject& BuildWallet(const std::string& name, engine::Transform& parent,
                                const Place& place, meta::UI& ui) {
    engine::Image& strip = Rounded(name, parent, place, kShade, 2);
    strip.raycastTarget = false;
    const float half = place.size.x / 2, height = place.size.y;
    engine::Transform& t = strip.transform();
    ui.coinCounts.emplace_back(
        &Counter(t, "coinCount", "coin", kGold, 16, half - 16, height, game::Base::currentCoin));
    ui.crownCounts.emplace_back(&Counter(t, "crownCount", "crown", {1, 0.7f, 0.2f, 1}, half + 8,
                                         half - 16, height, game::Base::currentCrown));
    return strip.gameObject();
}

}  // namespace scene
