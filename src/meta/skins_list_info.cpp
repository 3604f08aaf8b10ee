#include "meta/skins_list_info.h"

#include "game/active_skin_effect.h"
#include "game/base.h"

namespace meta {

void SkinsListInfo::Start() {
    ShowSkin(game::Base::currentSkin);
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
