/*
 * Keeps one record of the shown skin on a named object and switches skins through it.
 * ShowSkinObject checks the list and the index before it touches either, so NowIndex changes only
 * together with the skin on display.
 */
#include "meta/now_skin_index.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "meta/skins_list_info.h"

namespace meta {

NowSkinIndex& NowSkinIndex::Get() {
    if (engine::GameObject* found = engine::GameObject::Find("NowSkinIndex")) {
        if (auto* record = found->GetComponent<NowSkinIndex>())
            return *record;
    }
    engine::GameObject& object = engine::GameObject::Create("NowSkinIndex");
    // Without this the next scene load would destroy the object, and NowIndex would start again at
    // 0.
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<NowSkinIndex>();
}

bool ShowSkinObject(int id) {
    engine::GameObject* list = engine::GameObject::Find("SkinsList");
    auto* info = list ? list->GetComponent<SkinsListInfo>() : nullptr;
    NowSkinIndex& record = NowSkinIndex::Get();
    if (!info || id < 0 || id >= int(info->Skins.size()))
        return false;
    info->ShowSkin(id);
    record.NowIndex = id;
    return true;
}

}  // namespace meta
