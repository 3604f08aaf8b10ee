/*
 * Shows one gift of the shop and sells it. Set must come first: it fills in price, count and icon
 * and stores the gift that Start, the badge and Buy read later. A tap runs Buy, which refuses
 * sold-out and owned gifts, lets pay take the price, grants each item through BuyOne and then has
 * the gift page count the sale. Gifts paid by video leave this path in pay, which opens the
 * advertisement box and returns false, so Buy itself grants nothing for them.
 */
#include "meta/init_gift_item1.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/safe_disabler.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/add_gift_item.h"
#include "meta/gift_notices.h"
#include "meta/menu_kit.h"
#include "meta/ui.h"

namespace meta {

using data::GiftItemType;
using engine::Log;
using game::Base;
using game::mc;

namespace {

constexpr int kSkins = 20;

void SetImage(engine::GameObject* holder, const engine::Ref<engine::Sprite>& sprite) {
    auto* image = holder ? holder->GetComponent<engine::Image>() : nullptr;
    if (image && sprite)
        image->sprite = sprite;
}

}  // namespace

void initGiftItem1::Set(const data::GiftItemConfigInstanceCSV& config) {
    setMoney(config);
    setItemCount(config);
    setIcons(config);
    _config = config;
}

void initGiftItem1::setMoney(const data::GiftItemConfigInstanceCSV& config) {
    const data::GiftShopMoney& price = config.money;
    // A gift with a store price keeps the cell's designed price text and icon.
    if (price.usemoney != 0)
        return;
    engine::GameObject* money = NamedChild(transform(), "money");
    auto* text = money ? money->GetComponentInChildren<engine::Text>(true) : nullptr;
    engine::GameObject* icon = NamedChild(transform(), "moneyIcon");
    const struct {
        int amount;
        // The order sets which price is shown, because the loop stops at the first amount that is
        // not 0: 20 crowns and 100 coins appear as 20 with the crown picture.
        const engine::Ref<engine::Sprite>& picture;
    } prices[] = {{price.usespirit, _spirit}, {price.usecrown, _Crown}, {price.usecoin, _Coin}};
    for (const auto& p : prices) {
        if (p.amount == 0)
            continue;
        if (text)
            text->text = std::to_string(p.amount);
        SetImage(icon, p.picture);
        return;
    }
    // Reached only when no currency is asked for, so a video gift reads as free.
    if (price.seead > 0) {
        if (text)
            text->text = game::Localized("FORFREE");
        SetImage(icon, _AD);
        ShowNamedChild(transform(), "moneyBack", false);
    }
}

void initGiftItem1::setItemCount(const data::GiftItemConfigInstanceCSV& config) {
    const auto& items = config.item._typecounts;
    // A bundle of several items has no single count, so its designed text stays.
    if (items.size() != 1)
        return;
    engine::GameObject* count = NamedChild(transform(), "count");
    auto* text = count ? count->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text)
        return;
    // A skin's value is its number plus one, not a count: the cell names the skin.
    const auto& [type, value] = *items.begin();
    text->text = type == GiftItemType::Skin
                     ? game::Localized("SKIN_" + std::to_string(value - 1) + "_NAME")
                     : "x" + std::to_string(value);
}

void initGiftItem1::setIcons(const data::GiftItemConfigInstanceCSV& config) {
    const auto& items = config.item._typecounts;
    // A bundle is pictured by the first entry of its item list.
    if (!items.empty())
        setIcon(items.begin()->first, items.begin()->second);
}

void initGiftItem1::setIcon(GiftItemType type, int value) {
    // With hearts disabled a stamina gift has no use, so the whole cell disappears, not just its
    // icon.
    if (foundation::SafeDisabler::isHeartsDisabled &&
        (type == GiftItemType::Spirit || type == GiftItemType::InfiniteSpirit)) {
        gameObject().SetActive(false);
        return;
    }
    engine::GameObject* holder = NamedChild(transform(), "itemIcon");
    if (!holder)
        return;
    // Points at the member instead of copying the reference; whether a picture is assigned is
    // tested after the switch.
    const engine::Ref<engine::GameObject>* picture = nullptr;
    switch (type) {
        case GiftItemType::Coin:
            picture = &Coin;
            break;
        case GiftItemType::Crown:
            picture = &Crown;
            break;
        case GiftItemType::Spirit:
            picture = &Spirit;
            break;
        case GiftItemType::Revive:
            picture = &Revive;
            break;
        case GiftItemType::InfiniteSpirit:
            picture = &_spiritInifite;
            break;
        case GiftItemType::InfiniteRevive:
            picture = &_reviveInifite;
            break;
        case GiftItemType::Skin:
            picture = &Skin;
            break;
        default:
            return;
    }
    // Skin pictures begin at value 2: value 2 uses skinSprites[0] and value 5 uses skinSprites[3].
    // Value 1, the skin numbered 0, has no picture.
    if (type == GiftItemType::Skin && (value - 2 < 0 || value - 2 >= int(skinSprites.size()))) {
        Log::Warning("initGiftItem1: no picture for skin value " + std::to_string(value));
        return;
    }
    if (!*picture)
        return;
    engine::GameObject& copy = engine::Instantiate(**picture, &holder->transform());
    copy.SetActive(true);
    if (type == GiftItemType::Skin)
        SetImage(&copy, skinSprites[size_t(value - 2)]);
}

void initGiftItem1::Start() {
    ShowBadge();
    // Hides the price fields that setMoney filled in, since a video gift shows its availability
    // mark instead.
    if (_config.money.seead > 0) {
        ShowNamedChild(transform(), "money", false);
        ShowNamedChild(transform(), "moneyIcon", false);
        ShowVideoMark();
    }
    auto* button = GetComponent<engine::Button>();
    if (!button)
        return;
    engine::Ref<initGiftItem1> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->Buy();
    });
}

void initGiftItem1::ShowBadge() {
    // Hidden first, so each early return below leaves the cell without a badge.
    SetShown(IMG, false);
    if (_config.img <= 0)
        return;
    UI* ui = UI::Instance();
    if (!ui || _config.img >= int(ui->UIIMGS.size())) {
        Log::Warning("initGiftItem1: gift " + std::to_string(_config.nID) + " has no picture " +
                     std::to_string(_config.img));
        return;
    }
    SetImage(BG.get(), ui->UIIMGS[size_t(_config.img)]);
    SetShown(IMG, true);
}

void initGiftItem1::ShowVideoMark() {
    // The counter appears only for category 2 with a maximum above 1: a count of 1 and a maximum
    // of 3 read "1/3".
    if (_config.nType == 2 && ADSLimitCountMax > 1 && LimitCount) {
        LimitCount->text = std::to_string(ADSLimitCount) + "/" + std::to_string(ADSLimitCountMax);
        LimitCount->gameObject().SetActive(true);
    }
    if (_config.nType != 1 && _config.nType != 2)
        return;
    const bool ready = RewardedVideoReady();
    // The limit text and the video icon exclude each other: one shows while no video is ready, the
    // other once one is.
    ShowNamedChild(transform(), "limitText", !ready);
    SetShown(ADICON, ready);
}

void initGiftItem1::Buy() {
    // A cell still on screen for a frame after its last sale.
    if (addGiftItem::SoldOut(_config))
        return;
    // Checked before paying, so the player is not charged for something that would add nothing.
    if (Owned(_config)) {
        Log::Info("initGiftItem1: gift " + std::to_string(_config.nID) + " is already owned");
        ShowNotice("GIFT_OWNED");
        return;
    }
    // False means that nothing is granted here: the price was refused, or a video has to be
    // watched first.
    if (!pay(_config.money))
        return;
    for (const auto& [type, count] : _config.item._typecounts) {
        Log::Info(std::string("BUY ") + data::GiftItemTypeName(type) + " = " +
                  std::to_string(count));
        BuyOne(type, count, false);
    }
    // Counted only after payment and granting, so a refused purchase does not use up the limit.
    if (UI* ui = UI::Instance(); ui && ui->_giftShop)
        ui->_giftShop->CountSale(_config);
    if (const std::string received = ReceivedList(_config.item); !received.empty())
        ShowNotice("GIFT_RECEIVED", received);
}

bool initGiftItem1::Owned(const data::GiftItemConfigInstanceCSV& gift) {
    const auto held = [](GiftItemType type, int value) {
        switch (type) {
            case GiftItemType::Skin:
                return Base::hasGotSkin(value - 1);
            case GiftItemType::InfiniteSpirit:
                return Base::isInifiteSpirite;
            case GiftItemType::InfiniteRevive:
                return Base::isInifiteRevive;
            default:
                return false;
        }
    };
    const auto& items = gift.item._typecounts;
    // all_of is true for an empty list, hence the separate test. One item not yet held keeps the
    // gift on sale: an owned skin bundled with 100 coins can still be bought, because coins never
    // count as held.
    return !items.empty() && std::all_of(items.begin(), items.end(), [&](const auto& item) {
        return held(item.first, item.second);
    });
}

bool initGiftItem1::pay(const data::GiftShopMoney& money) {
    // No store purchase exists here: a gift with a real-money price is never given away.
    if (money.usemoney > 0) {
        Log::Warning("initGiftItem1: gift " + std::to_string(_config.nID) +
                     " has a store price; refused");
        return false;
    }
    if (money.seead <= 0) {
        // All three currencies are checked before the first is taken, so a shortage cannot leave
        // the price half paid.
        if (const std::string lacking = ShortfallKey(money); !lacking.empty()) {
            ShowNotice(lacking);
            return false;
        }
        mc::setPrefs("coin", Base::currentCoin - money.usecoin);
        mc::setPrefs("crown", Base::currentCrown - money.usecrown);
        // Stamina is taken by adding a negative amount.
        Base::AddUserSprite(-money.usespirit, false);
        return true;
    }
    if (RewardedVideoReady())
        startADS();
    else
        ShowNotice("ADNOTREADY");
    // False even when a video was offered: Buy must not grant the items before it has been
    // watched.
    return false;
}

void initGiftItem1::startADS() {
    // Only stamina and revive-token videos have a reward in the advertisement box.
    if (_config.nType != 1 && _config.nType != 2) {
        Log::Warning("initGiftItem1: gift " + std::to_string(_config.nID) + " of category " +
                     std::to_string(_config.nType) + " has no video reward");
        return;
    }
    UI* ui = UI::Instance();
    // Asked again here, so the box does not open without a video when this is reached other than
    // through pay.
    if (ui && RewardedVideoReady())
        ui->OpenNOADBox(_config.nType, _config);
}

// Adds one item to the player's holdings; `withLimit` goes into the log line and has no other
// effect here.
void initGiftItem1::BuyOne(GiftItemType type, int value, bool withLimit) {
    Log::Info(std::string("BuyOne ") + data::GiftItemTypeName(type) + " " + std::to_string(value) +
              " " + (withLimit ? "True" : "False"));
    switch (type) {
        case GiftItemType::Coin:
            mc::setPrefs("coin", Base::currentCoin + value);
            break;
        case GiftItemType::Crown:
            mc::setPrefs("crown", Base::currentCrown + value);
            break;
        case GiftItemType::Spirit:
            Base::AddUserSprite(value, false);
            break;
        case GiftItemType::Revive:
            Base::AddRiviveMoney(value);
            break;
        case GiftItemType::InfiniteSpirit:
            // Infinite goods are flags, so the value is ignored and a second grant changes
            // nothing.
            mc::setPrefs("inifiteSpirite", 1);
            break;
        case GiftItemType::InfiniteRevive:
            mc::setPrefs("inifiteRevive", 1);
            break;
        case GiftItemType::Skin:
            // Values 1 to 20 stand for skins 0 to 19; anything else is logged and sets no skin.
            if (value - 1 < 0 || value - 1 >= kSkins) {
                Log::Warning("BuyOne: no skin for value " + std::to_string(value));
                break;
            }
            Base::SetSkinData(value - 1, true);
            Base::UISetSkin(value - 1);
            break;
        default:
            break;
    }
    PlayDiamond();
}

}  // namespace meta
