/*
 * Null-tolerant helpers over the configuration table, the ad manager, the transform tree and the
 * UI singletons. A missing object makes a helper do nothing or return false, null or nullopt, so
 * menu code can call them without checking first.
 */
#include "meta/menu_kit.h"

#include <algorithm>

#include "ads/ad_networks_manager.h"
#include "data/config.h"
#include "engine/ui/rect_transform.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/ui.h"

namespace meta {

int Variable(int entry) {
    return data::Config::Instance().vardata().getInt(entry, "NULL");
}

bool RewardedVideoReady() {
    ads::IAdnetworksManager* manager = ads::AdNetworksManager::Current();
    return manager && manager->IsRewardedVideoReady("");
}

void SetText(engine::Text* text, const std::string& value) {
    // Comparing first leaves an unchanged text untouched, so per-frame calls do not assign it
    // again.
    if (text && text->text != value)
        text->text = value;
}

engine::GameObject* NamedChild(const engine::Transform& owner, std::string_view path) {
    engine::Transform* child = owner.Find(path);
    return child ? &child->gameObject() : nullptr;
}

void ShowNamedChild(const engine::Transform& owner, std::string_view path, bool shown) {
    if (engine::GameObject* child = NamedChild(owner, path))
        child->SetActive(shown);
}

std::optional<float> FitListHeight(engine::Transform* content, engine::GameObject* lastCell,
                                   float minimumHeight) {
    auto* last = lastCell ? dynamic_cast<engine::RectTransform*>(&lastCell->transform()) : nullptr;
    auto* list = dynamic_cast<engine::RectTransform*>(content);
    // A y of exactly 0 is read as "not laid out yet", so callers have to try again on a later
    // frame when they get nullopt.
    if (!last || !list || last->anchoredPosition().y == 0)
        return std::nullopt;
    // Cells further down have a more negative y, so subtracting it adds the distance from the top.
    // A cell 100 high at y = -450 gives 550; with a minimum of 800 the result is 800.
    const float height = std::max(last->rect().height - last->anchoredPosition().y, minimumHeight);
    // The width is passed back unchanged; only the height follows the cells.
    list->SetSizeDelta({list->sizeDelta().x, height});
    return height;
}

void PlayDiamond() {
    if (game::mc* ball = game::mc::Instance(); ball && ball->diamond)
        ball->diamond->Play();
}

void ShowNotice(std::string_view key) {
    if (UI* ui = UI::Instance())
        ui->MessageBox(game::Localized(key), "", nullptr);
}

void ShowNotice(std::string_view key, std::string_view XXX) {
    if (UI* ui = UI::Instance())
        ui->MessageBox(game::Localized(key, XXX), "", nullptr);
}

}  // namespace meta
