/*
 * Activates the saved skin's model at scene start and keeps the NowSkinIndex record in step with
 * it. Start records the id that ShowSkin returns, not the saved one, because ShowSkin falls back
 * to 0 for an id without a model.
 */
#include "meta/skins_list_info.h"

#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "game/active_skin_effect.h"
#include "game/base.h"
#include "meta/now_skin_index.h"

namespace meta {

void SkinsListInfo::Start() {
    const int saved = engine::PlayerPrefs::GetInt("currentSkin", 0);
    const int shown = ShowSkin(saved);
    NowSkinIndex::Get().NowIndex = shown;
    if (shown != saved) {
        // The worn mark follows the skin shown; the saved key stays as it is.
        engine::Log::Warning("SkinsListInfo: saved currentSkin " + std::to_string(saved) +
                             " is no skin; skin " + std::to_string(shown) + " is worn");
        game::Base::currentSkin = shown;
    }
}

int SkinsListInfo::ShowSkin(int id) {
    if (id < 0 || id >= int(Skins.size()) || !Skins[size_t(id)])
        id = 0;
    for (size_t k = 0; k < Skins.size(); ++k) {
        if (Skins[k])
            Skins[k]->SetActive(int(k) == id);
    }
    if (Batman)
        Batman->SetActive(false);
    // Tested again because after the fallback Skins may still be empty or its entry 0 null.
    if (id < int(Skins.size()) && Skins[size_t(id)]) {
        if (auto* effects = Skins[size_t(id)]->GetComponent<game::ActiveSkinEffect>())
            effects->ActiveSkin();
    }
    return id;
}

}  // namespace meta
