/*
 * Fills and shows the top-up panel and grants the pack a player taps. ShowType reads the packs of
 * one type from the BuyConfig on the same object, has InitAddInfo build the cells, sets the title
 * and opens the panel; Update then positions the content once the cells can be measured. Each cell
 * holds its amount, its type and a reference to the panel, so a tap can grant the amount, refresh
 * the currency labels and close the panel.
 */
#include "meta/tili_add_child.h"

#include <algorithm>

#include "data/language_localization_manager.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/menu_kit.h"
#include "meta/ui.h"

namespace meta {

using game::Base;
using game::mc;

namespace {

constexpr int kChinese = 6;
constexpr size_t kCells = 3;
// Indexed by pack type in step with Titiles. TitleFor checks the type against the size of Titiles
// only, so both lists need the same length and order.
const char* const kTitleKeys[] = {"TOPUP_SPIRIT", "TOPUP_COIN", "TOPUP_REVIVE"};

engine::Text* ChildText(engine::Transform& t, const char* name) {
    engine::Transform* child = t.Find(name);
    if (!child)
        return nullptr;
    // A Text on the named child itself wins; its descendants are searched only when it has none,
    // as with a button whose label is a child object.
    if (auto* text = child->gameObject().GetComponent<engine::Text>())
        return text;
    return child->gameObject().GetComponentInChildren<engine::Text>(true);
}

}  // namespace

void initBuyCellItem::setValue(data::BuyType bT, int TiliCount, const std::string& buyText,
                               const engine::Ref<engine::Object>& sprite) {
    _Count = TiliCount;
    if (engine::Text* text = ChildText(transform(), "text"))
        text->text = buyText;
    if (engine::Text* count = ChildText(transform(), "count"))
        count->text = "x" + std::to_string(TiliCount);
    if (engine::Transform* icon = transform().Find("icon")) {
        auto* image = icon->gameObject().GetComponent<engine::Image>();
        auto* picture = dynamic_cast<engine::Sprite*>(sprite.get());
        // A null sprite or an object that is no Sprite leaves the template's own picture in place.
        if (image && picture)
            image->sprite = picture;
    }
    _bt = bT;
    engine::Transform* button = transform().Find("text");
    if (auto* b = button ? button->gameObject().GetComponent<engine::Button>() : nullptr) {
        engine::Ref<initBuyCellItem> self(this);
        // Every call adds a listener, so setValue should run once per cell, as InitAddInfo does on
        // new copies; a second call would make one tap grant the pack twice.
        b->onClick.AddListener([self] {
            if (self)
                self->buy();
        });
    }
}

void initBuyCellItem::buy() {
    switch (_bt) {
        case data::BuyType::Tili:
            Base::AddUserSprite(_Count, false);
            break;
        case data::BuyType::Revive:
            Base::AddRiviveMoney(_Count);
            break;
        case data::BuyType::Coin:
            // This call is given the new balance, while the cases above pass only the amount to
            // add.
            mc::setPrefs("coin", Base::currentCoin + _Count);
            break;
        default:
            // An unknown type grants nothing and leaves the panel open.
            PlayDiamond();
            return;
    }
    if (UI* ui = UI::Instance())
        ui->updateDataCurrency();
    closeShop();
    PlayDiamond();
}

void initBuyCellItem::closeShop() {
    if (shop)
        shop->Close();
}

std::string TiliAddChild::TitleFor(int type, int language) {
    if (type < 0 || type >= int(Titiles.size()))
        return "";
    if (language == kChinese)
        return Titiles[size_t(type)];
    return game::Localized(kTitleKeys[type]);
}

engine::Transform* TiliAddChild::CellContainer() const {
    engine::Transform& panel = transform();
    if (panel.childCount() < 2)
        return nullptr;
    // The container is found by position, not by name, so reordering the panel's children in the
    // scene changes where the cells go.
    engine::Transform* second = panel.GetChild(1);
    return second->childCount() > 0 ? second->GetChild(0) : nullptr;
}

void TiliAddChild::ShowType(int type) {
    const auto* config = gameObject().GetComponent<data::BuyConfig>();
    const data::BuyConfigInstance packs =
        config ? config->GetConfig(type) : data::BuyConfigInstance{};
    InitAddInfo(packs.counts, packs.texts, packs.sprite, packs.len, type);
    if (engine::Text* title = ChildText(transform(), "title")) {
        // The texts are loaded before the language is read. Without a manager language 0 is used,
        // which takes the localised key rather than Titiles.
        auto* texts = data::LanguageLocalizationManager::instance();
        if (texts && !texts->localization)
            texts->LoadLocalization();
        title->text = TitleFor(type, texts ? texts->GetCurrentLanguage() : 0);
    }
    UI* ui = UI::Instance();
    if (ui) {
        ui->OpenSecondBox();
        SetShown(ui->gameScence, false);
    }
    gameObject().SetActive(true);
    if (ui)
        ui->SyncShopBox();
}

void TiliAddChild::InitAddInfo(const std::vector<int>& counts,
                               const std::vector<std::string>& texts,
                               const engine::Ref<engine::Object>& sprite, int /*len*/, int type) {
    engine::Transform* container = CellContainer();
    if (!container || !ItemCell)
        return;
    for (engine::Transform* child : container->children()) {
        child->gameObject().SetActive(false);
        engine::Destroy(child->gameObject());
    }
    // A short pack list (an unknown type has none) gives fewer cells, never a bad read.
    const size_t cells = std::min({kCells, counts.size(), texts.size()});
    // Three counts with only two texts make two cells and this warning; packs beyond the third are
    // dropped without one.
    if (cells < kCells)
        engine::Log::Warning("TiliAddChild: type " + std::to_string(type) + " has " +
                             std::to_string(cells) + " packs");
    for (size_t i = 0; i < cells; ++i) {
        engine::GameObject& cell = engine::Instantiate(*ItemCell, container);
        cell.name = "pack" + std::to_string(i);
        cell.SetActive(true);
        copyLast = &cell;
        if (auto* item = cell.GetComponent<initBuyCellItem>()) {
            // Without this link closeShop does nothing, and the panel would stay open after a
            // purchase.
            item->shop = this;
            item->setValue(data::BuyType(type), counts[i], texts[i], sprite);
        }
    }
    isChange = true;
}

void TiliAddChild::Update() {
    if (!isChange || !copyLast)
        return;
    auto* content = dynamic_cast<engine::RectTransform*>(CellContainer());
    // Until a height comes back isChange stays set and each frame tries again. The content is used
    // untested below, so a null one has to give an empty result here.
    const std::optional<float> height = FitListHeight(content, copyLast.get(), minimumHeight);
    if (!height)
        return;
    content->SetAnchoredPosition({content->anchoredPosition().x, -*height});
    isChange = false;
}

void TiliAddChild::Close() {
    UI* ui = UI::Instance();
    // ShowType hid gameScence, and it returns only for a run in progress or lost. In the WAITTING
    // state CloseSecondBox shows mainScence instead.
    if (ui && (mc::stat == game::userstat::DEAD || mc::stat == game::userstat::PLAYING))
        SetShown(ui->gameScence, true);
    gameObject().SetActive(false);
    if (ui)
        ui->CloseSecondBox();
}

}  // namespace meta
