/*
 * Handles clicks of the skin pages by passing the tapped skin on to ShowSkinObject or the skin
 * list, or hiding the box around a button; a missing list, cell or parent makes the click do
 * nothing.
 */
#include "meta/skin_choose_on_click.h"

#include "engine/core/player_prefs.h"
#include "meta/now_skin_index.h"
#include "meta/skin_setting.h"

namespace meta {

void SkinChooseOnClick::OnClick(int i) {
    if (ShowSkinObject(i))
        engine::PlayerPrefs::SetInt("currentSkin", i);
}

void SkinChooseOnClick::OnClickSkin(engine::GameObject& gobj) {
    SkinSetting* list = SkinSetting::Find();
    auto* cell = gobj.GetComponent<CSCell>();
    if (list && cell)
        list->onClickCell(*cell);
}

void HideSkinUI::OnClick() {
    engine::Transform* parent = transform().parent();
    engine::Transform* box = parent ? parent->parent() : nullptr;
    if (box)
        box->gameObject().SetActive(false);
}

}  // namespace meta
