#include "meta/skins_list_info.h"

#include "engine/core/player_prefs.h"
#include "game/active_skin_effect.h"
#include "game/base.h"
#include "meta/now_skin_index.h"

namespace meta {

void SkinsListInfo::Start() {
    bool created = false;
    NowSkinIndex& record = NowSkinIndex::Get(&created);
    if (created)
        record.NowIndex = engine::PlayerPrefs::GetInt("currentSkin", 0);
    ShowSkin(record.NowIndex);
}

void SkinsListInfo::ShowSkin(int id) {
    if (id < 0 || id >= int(Skins.size()) || !Skins[size_t(id)])
        id = 0;
    for (size_t k = 0; k < Skins.size(); ++k) {
        if (Skins[k])
            Skins[k]->SetActive(int(k) == id);
    }
    if (Batman)
        Batman->SetActive(false);
    if (id < int(Skins.size()) && Skins[size_t(id)]) {
        if (auto* effects = Skins[size_t(id)]->GetComponent<game::ActiveSkinEffect>())
            effects->ActiveSkin();
    }
}

}  // namespace meta
