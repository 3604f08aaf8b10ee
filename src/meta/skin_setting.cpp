/*
 * Rebuilds the skin list from the skin table and the profile, then positions the scroll content
 * once the new cells can be measured. UpdateCells removes the old cells, builds one per row and
 * leaves the last in copyLast; its argument sets isChange, which mUpdate checks each frame until
 * FitListHeight yields a height. A tap goes to onClickCell, which either wears the skin and
 * rebuilds the list in place or hands the cell's progress to UI::showSkin.
 */
#include "meta/skin_setting.h"

#include <algorithm>

#include "data/config.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/menu_kit.h"
#include "meta/now_skin_index.h"
#include "meta/ui.h"

namespace meta {

using game::Base;

namespace {

SkinRow ReadRow(const data::CSV& table, int row) {
    SkinRow r;
    r.skinid = table.getInt(row, "skinid");
    r.open = table.getInt(row, "open");
    r.level = table.getInt(row, "level");
    r.dig = table.getInt(row, "dig");
    r.days = table.getInt(row, "days");
    r.material = table.getInt(row, "material");
    r.cash = table.getFloat(row, "cash");
    r.name = table.getString(row, "name");
    r.desc = table.getString(row, "desc");
    return r;
}

SkinProgress CurrentProgress() {
    SkinProgress p;
    p.strSkin = Base::strSkin;
    p.currentLevel = Base::currentLevel;
    p.currentDepth = Base::currentDepth;
    p.loginDays = Base::loginDays;
    p.skinMaterial = Base::skinMaterial;
    p.spendedMoney = Base::spendedMoney();
    p.currentSkin = Base::currentSkin;
    return p;
}

}  // namespace

void CSCell::Apply(const SkinCellLook& look) {
    open = look.open;
    active = look.active;
    type = int(look.type);
    now = look.now;
    need = look.need;
    SetShown(pbar, look.showBar);
    if (process)
        process->fillAmount = look.fill;
    if (desc)
        desc->gameObject().SetActive(look.showDesc);
    // Decorations are only hidden here and never shown again, so a cell reused for another look
    // would keep them hidden. BuildCell avoids this by applying each look to a fresh copy.
    if (look.hideNotGet) {
        for (const auto& decoration : notGetList)
            SetShown(decoration, false);
    }
    SetShown(choose, look.showChoose);
}

void SkinSetting::Start() {
    // The page's opening builds the cells before its first frame; only a page shown some
    // other way builds them here.
    if (!copyLast)
        UpdateCells(true);
}

void SkinSetting::Update() {
    mUpdate(false);
}

SkinSetting* SkinSetting::Find() {
    engine::GameObject* page = engine::GameObject::Find("backgroundSkin");
    if (!page)
        return nullptr;
    engine::Transform* list = page->transform().Find("SkinSetting");
    return list ? list->gameObject().GetComponent<SkinSetting>() : nullptr;
}

void SkinSetting::UpdateCells(bool notify) {
    if (!itemList || !itemCell)
        return;
    for (engine::Transform* child : itemList->transform().children()) {
        child->gameObject().SetActive(false);
        engine::Destroy(child->gameObject());
    }
    const data::CSV& table = data::Config::Instance().skindata();
    // Table rows count from 1, so length itself is a valid row.
    for (int row = 1; row <= table.length; ++row)
        BuildCell(row);
    // Passing false also drops a pending reposition, so after a skin is worn the list stays where
    // it was scrolled.
    isChange = notify;
}

void SkinSetting::BuildCell(int row) {
    const data::CSV& table = data::Config::Instance().skindata();
    const SkinRow r = ReadRow(table, row);
    engine::GameObject& object = engine::Instantiate(*itemCell, &itemList->transform());
    object.name = "skin" + std::to_string(r.skinid);
    object.SetActive(true);
    // Recorded before the CSCell check, because mUpdate measures this object and Start takes a
    // non-null value as the sign that the list is built.
    copyLast = &object;
    auto* cell = object.GetComponent<CSCell>();
    if (!cell)
        return;
    if (auto* button = object.GetComponent<engine::Button>()) {
        engine::Ref<SkinSetting> self(this);
        engine::Ref<CSCell> tapped(cell);
        button->onClick.AddListener([self, tapped] {
            if (self && tapped)
                self->onClickCell(*tapped);
        });
    }
    SetShown(cell->choose, false);
    SetShown(cell->selected, false);
    cell->id = r.skinid;
    const SkinCellLook look = SkinCellLookFor(r, CurrentProgress());
    UI* ui = UI::Instance();
    auto* picture = cell->icon ? cell->icon->GetComponent<engine::Image>() : nullptr;
    if (look.defaultIcon && picture && ui && !ui->icons.empty())
        picture->sprite = ui->icons[0];
    if (picture)
        picture->SetEnabled(look.placeholder || look.defaultIcon);
    // Pictures go by row position, not by skinid: row 1 takes iconList[0]. A row past the end of
    // iconList, or one with a null entry, gets no copy.
    const auto entry = size_t(row - 1);
    if (!look.defaultIcon && cell->icon && entry < cell->iconList.size() && cell->iconList[entry]) {
        engine::GameObject& copy =
            engine::Instantiate(*cell->iconList[entry], &cell->icon->transform());
        copy.SetActive(true);
    }
    cell->Apply(look);
    // A placeholder keeps the texts its template carries.
    if (look.placeholder)
        return;
    SetText(cell->iname.get(), game::Localized(look.notOpen ? "NOTOPEN" : r.name));
    // clearDesc wins over both texts; otherwise descKey with its amount replaces the row's own
    // description.
    SetText(cell->desc.get(), look.clearDesc         ? ""
                              : look.descKey.empty() ? game::Localized(r.desc)
                                                     : game::Localized(look.descKey, look.amount));
    if (!look.descbakKey.empty())
        SetText(cell->descbak.get(), game::Localized(look.descbakKey, look.amount));
}

void SkinSetting::SetSkin(int id) {
    if (!ShowSkinObject(id))
        return;
    // Memory and the saved key change together, and only once ShowSkinObject has accepted the id;
    // a refused id leaves both as they were.
    Base::currentSkin = id;
    engine::PlayerPrefs::SetInt("currentSkin", id);
}

int SkinSetting::GetSkin() const {
    return NowSkinIndex::Get().NowIndex;
}

void SkinSetting::onClickCell(CSCell& cell) {
    if (!cell.open)
        return;
    if (cell.active) {
        SetSkin(cell.id);
        // The rebuild destroys the cells in the list, the tapped one included, so cell must not be
        // read after this call.
        UpdateCells(false);
        PlayDiamond();
        return;
    }
    if (UI* ui = UI::Instance())
        ui->showSkin(cell.id, cell.now, cell.need, cell.descbak ? cell.descbak->text : "");
}

void SkinSetting::mUpdate(bool Force) {
    if (!Force && !isChange)
        return;
    auto* content =
        itemList ? dynamic_cast<engine::RectTransform*>(&itemList->transform()) : nullptr;
    // Without a height isChange stays set and the next frame tries again. The code below uses
    // content and copyLast untested, so it depends on an empty result when either is null.
    const std::optional<float> height = FitListHeight(content, copyLast.get(), minimumHeight);
    if (!height)
        return;
    const float cellHeight =
        dynamic_cast<engine::RectTransform&>(copyLast->transform()).rect().height;
    // With cells 100 high, skins 0 to 5 give offset 0, skin 6 gives 90 and skin 8 gives 290. For a
    // height of 800 the content's y is then -800, -710 or -510.
    const float offset =
        Base::currentSkin >= 6 ? cellHeight * float(Base::currentSkin - 5) - 10 : 0.0f;
    content->SetAnchoredPosition({content->anchoredPosition().x, offset - *height});
    if (scroll)
        scroll->StopMovement();
    isChange = false;
}

}  // namespace meta
