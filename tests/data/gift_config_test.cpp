/*
 * Checks how the gift shop, the seven-day rewards and the resource packs turn their settings into
 * values the game can use. The two table readers are fed text through a component on a game
 * object, and the tests then look at the list built and at the log. The gift list is filled by the
 * first call of instance(), the seven-day list when its object becomes active. Order matters: the
 * text must be set before that moment, though an empty seven-day list is built again at the next
 * instance() call.
 */
#include <gtest/gtest.h>

#include "data/activity_7day_config.h"
#include "data/buy_config.h"
#include "data/gift_shop_config.h"
#include "data_fixture.h"
#include "engine/core/game_object.h"

namespace data {
namespace {

using test::DataTest;

// The first column is a label that can't be looked up by name, because CSV does not match column
// 0. It keeps nid, the first value needed, at index 1.
constexpr const char* kGiftHeader =
    "gift,nid,noad,coin,crown,spirit,revive,infiniteSpirit,infiniteRevive,skin,time,limit,"
    "daycount,type,seead,usemoney,usespirit,usecoin,usecrown,storetype,storetype_subtype,img,"
    "version\n";

class GiftConfigTest : public DataTest {
protected:
    // The holder is inactive while the component is added and its text set, so the component
    // becomes active with its table in place. The name given with the text turns up in log
    // messages as assets/Resources/gift_shop.csv.
    GiftShopConfig& AddGiftShop(std::string table) {
        auto& holder = engine::GameObject::Create("GiftShop");
        holder.SetActive(false);
        auto& shop = holder.AddComponent<GiftShopConfig>();
        shop.text = {"gift_shop", std::move(table)};
        holder.SetActive(true);
        return shop;
    }
    // The order is vital here, as this component reads its table on becoming active and would
    // otherwise find no text.
    Activity7dayConfig& AddSevenDay(std::string table) {
        auto& holder = engine::GameObject::Create("SevenDay");
        holder.SetActive(false);
        auto& days = holder.AddComponent<Activity7dayConfig>();
        days.text = {"seven_day", std::move(table)};
        holder.SetActive(true);
        return days;
    }
};

TEST_F(GiftConfigTest, GiftsAreBuiltOnFirstUseInTableOrder) {
    EXPECT_EQ(GiftShopConfig::instance(), nullptr);
    GiftShopConfig& shop =
        AddGiftShop(std::string(kGiftHeader) +
                    "bundle,3,1,500,0,0,2,0,0,9,2,1,4,3,0,2.5,0,100,7,iap,6,2,130\n"
                    "video,4,0,0,0,5,0,0,0,0,1,0,0,1,1,0,0,0,0,,0,0,121\n");
    // Must stand before the instance() call below, which builds the list.
    EXPECT_TRUE(shop._Gifts.empty());

    ASSERT_EQ(GiftShopConfig::instance(), &shop);
    ASSERT_EQ(shop._Gifts.size(), 2u);
    const GiftItemConfigInstanceCSV& bundle = shop._Gifts[0];
    EXPECT_EQ(bundle.nID, 3);
    // Contents with a count of 0 are left out: the bundle's crown, spirit and two infinite columns
    // are 0, so four entries remain.
    const std::map<GiftItemType, int> contents{{GiftItemType::Removead, 1},
                                               {GiftItemType::Coin, 500},
                                               {GiftItemType::Revive, 2},
                                               {GiftItemType::Skin, 9}};
    EXPECT_EQ(bundle.item._typecounts, contents);
    EXPECT_EQ(bundle.item._Times, 2);
    EXPECT_EQ(bundle.limit, 1);
    EXPECT_EQ(bundle.dayLimit, 4);
    EXPECT_EQ(bundle.nType, 3);
    EXPECT_EQ(bundle.money.seead, 0);
    EXPECT_EQ(bundle.money.usemoney, 2.5f);
    EXPECT_EQ(bundle.money.usecoin, 100);
    EXPECT_EQ(bundle.money.usecrown, 7);
    EXPECT_EQ(bundle.strStoreType, "iap");
    EXPECT_EQ(bundle.StoreType_subType, 6);
    EXPECT_EQ(bundle.img, 2);
    EXPECT_EQ(bundle.version, 130);
    EXPECT_EQ(shop._Gifts[1].money.seead, 1);
    // The second gift holds 5 spirit and nothing else, so the first entry of the map is its only
    // one.
    EXPECT_EQ(shop._Gifts[1].item._typecounts.begin()->first, GiftItemType::Spirit);
}

TEST_F(GiftConfigTest, ABrokenGiftTableLeavesAnEmptyList) {
    GiftShopConfig& shop = AddGiftShop("gift,nid\n\xFF,1\n");
    // The component is still handed out after a failed load, so callers get an empty list and not
    // a null pointer.
    ASSERT_EQ(GiftShopConfig::instance(), &shop);
    EXPECT_TRUE(shop._Gifts.empty());
    EXPECT_TRUE(log.Contains("[TextLoader] load data error"));
}

TEST_F(GiftConfigTest, SevenDayRewardsLoadWhenTheComponentIsCreated) {
    Activity7dayConfig& days = AddSevenDay(
        "day,noad,coin,crown,spirit,revive,infiniteSpirit,infiniteRevive,skin\n"
        "1,0,0,0,10,3,0,0,0\n2,0,0,0,0,0,0,0,0\n");
    // The list is read before instance() has been called, which shows that activating the object
    // filled it.
    ASSERT_EQ(days._7dayConfig.size(), 2u);
    const std::map<GiftItemType, int> first{{GiftItemType::Spirit, 10}, {GiftItemType::Revive, 3}};
    EXPECT_EQ(days._7dayConfig[0]._typecounts, first);
    // A day without rewards keeps its empty entry, so that the following days stay at their own
    // index.
    EXPECT_TRUE(days._7dayConfig[1]._typecounts.empty());
    EXPECT_EQ(Activity7dayConfig::instance(), &days);
}

TEST_F(GiftConfigTest, ANonNumericCellReadsZeroAndIsLogged) {
    Activity7dayConfig& days = AddSevenDay("day,spirit,coin\n1,ten,50\n");
    ASSERT_EQ(days._7dayConfig.size(), 1u);
    const std::map<GiftItemType, int> coinsOnly{{GiftItemType::Coin, 50}};
    // "ten" reads as 0 and is then dropped like any other zero, while the 50 coins of the same row
    // are kept.
    EXPECT_EQ(days._7dayConfig[0]._typecounts, coinsOnly);
    EXPECT_TRUE(
        log.Contains("[CSV] assets/Resources/seven_day.csv: \"ten\" at row 1, column 1 "
                     "(\"spirit\") is not a number: read as 0"));
}

TEST_F(GiftConfigTest, AMissingOrEmptyGiftTableIsLogged) {
    GiftShopConfig& empty = AddGiftShop("");
    ASSERT_EQ(GiftShopConfig::instance(), &empty);
    EXPECT_TRUE(
        log.Contains("[BaseLoader] load asset error: assets/Resources/gift_shop.csv is empty"));
    // Without this the "is empty" line of the first component would still be there and fail the
    // last check.
    log.Clear();
    auto& missing = engine::GameObject::Create("holder").AddComponent<GiftShopConfig>();
    // The component added later is the one handed out, although the first still exists.
    ASSERT_EQ(GiftShopConfig::instance(), &missing);  // the scene found no table to hand it
    EXPECT_TRUE(log.Contains("[BaseLoader] load asset error: assets/Resources/gift_shop.csv"));
    EXPECT_FALSE(log.Contains("is empty"));
}

TEST_F(GiftConfigTest, AnEmptySevenDayListIsBuiltAgainOnDemand) {
    Activity7dayConfig& days = AddSevenDay("");
    EXPECT_TRUE(days._7dayConfig.empty());
    // Changed directly, with the object already active, so nothing but the next instance() call
    // can pick up the new text.
    days.text.text = "day,coin\n1,50\n";
    ASSERT_EQ(Activity7dayConfig::instance(), &days);
    ASSERT_EQ(days._7dayConfig.size(), 1u);
    EXPECT_EQ(days._7dayConfig[0]._typecounts.at(GiftItemType::Coin), 50);
}

// The kind selects both the count list and the sprite: Revive takes TCounts_2 and the sprite at
// index 2.
TEST_F(GiftConfigTest, ResourcePacksByKind) {
    auto& sprite = engine::GameObject::Create("revive picture");
    auto& config = engine::GameObject::Create("TiliAdd").AddComponent<BuyConfig>();
    config.TCounts_0 = {5, 10, 30};
    config.TCounts_2 = {1, 3};
    config.TTexts = {"a", "b", "c"};
    config.TSprites = {nullptr, nullptr, &sprite};

    const BuyConfigInstance stamina = config.GetConfig(BuyType::Tili);
    EXPECT_EQ(stamina.counts, (std::vector<int>{5, 10, 30}));
    // len follows the number of counts, not of texts: Revive has two counts and so a len of 2,
    // with three texts set.
    EXPECT_EQ(stamina.len, 3);
    EXPECT_EQ(stamina.texts.size(), 3u);
    const BuyConfigInstance revive = config.GetConfig(BuyType::Revive);
    EXPECT_EQ(revive.len, 2);
    EXPECT_EQ(revive.sprite.get(), &sprite);
    // No counts were set for this kind, so it gives a length of 0.
    EXPECT_EQ(config.GetConfig(BuyType::Coin).len, 0);
    // The values just outside the kinds 0 to 2 give an empty result and no failure.
    for (int other : {-1, 3}) {
        const BuyConfigInstance none = config.GetConfig(other);
        EXPECT_TRUE(none.counts.empty() && none.texts.empty() && !none.sprite && none.len == 0);
    }
}

}  // namespace
}  // namespace data
