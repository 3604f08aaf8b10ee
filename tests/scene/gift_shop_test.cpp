// The gift page: which gifts a category lists, prices paid or refused, grants in item
// order, skin gifts, video gifts through the advertisement box, and bad table rows.
#include <gtest/gtest.h>

#include <functional>

#include "data/config.h"
#include "data/gift_shop_config.h"
#include "data/profile_encoding.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/localized.h"
#include "meta/add_gift_item.h"
#include "meta/init_gift_item1.h"
#include "support/game_fixture.h"
#include "support/scripted_ads.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using meta::UI;

// Names 23 columns, and Row must write its values in the same order. The closing line break lets
// rows be appended directly.
const std::string kHeader =
    "gift,nid,noad,coin,crown,spirit,revive,infiniteSpirit,infiniteRevive,skin,time,limit,"
    "daycount,type,seead,usemoney,usespirit,usecoin,usecrown,storetype,storetype_subtype,img,"
    "version\n";

// Content columns coin,crown,spirit,revive,infiniteSpirit,infiniteRevive,skin; then
// limit, type, seead, usemoney, usespirit, usecoin, usecrown, img, version.
std::string Row(const std::string& name, int nid, const std::string& content, int limit, int type,
                int seead, const std::string& usemoney, int usespirit, int usecoin, int usecrown,
                int img, int version) {
    // The columns without a parameter are fixed: noad 0, time 1, daycount 0, storetype empty and
    // storetype_subtype 0. The content must hold exactly seven values, or every later column
    // shifts. The bundle below becomes "bundle,6,0,50,1,0,2,0,0,0,1,0,0,2,0,0,0,100,2,,0,0,121":
    // it gives 50 coins, 1 crown and 2 tokens for 100 coins and 2 crowns.
    return name + "," + std::to_string(nid) + ",0," + content + ",1," + std::to_string(limit) +
           ",0," + std::to_string(type) + "," + std::to_string(seead) + "," + usemoney + "," +
           std::to_string(usespirit) + "," + std::to_string(usecoin) + "," +
           std::to_string(usecrown) + ",,0," + std::to_string(img) + "," + std::to_string(version) +
           "\n";
}

// Each row sets up one case: a version below 121, category 4, a limit of one sale, a video gift, a
// price in two currencies, a gift number beyond the twenty sale counters, a missing picture, a
// negative skin value and a store price. Tests refer to the rows by number, so changing one
// changes what they expect. The header has to stay defined above, as it is read while this string
// is built.
const std::string kTable = kHeader +
                           Row("old", 0, "0,0,10,0,0,0,0", 0, 1, 0, "0", 0, 10, 0, 0, 120) +
                           Row("energy", 1, "0,0,10,0,0,0,0", 0, 1, 0, "0", 0, 10, 0, 1, 121) +
                           Row("hidden", 2, "1000,0,0,0,0,0,0", 0, 4, 0, "0", 0, 0, 0, 0, 121) +
                           Row("crowns", 3, "0,5,0,0,0,0,0", 0, 3, 0, "0", 0, 50, 0, 0, 121) +
                           Row("limited", 4, "0,0,0,1,0,0,0", 1, 2, 0, "0", 0, 1, 0, 0, 121) +
                           Row("energy_video", 5, "0,0,7,0,0,0,0", 0, 1, 1, "0", 0, 0, 0, 0, 121) +
                           Row("bundle", 6, "50,1,0,2,0,0,0", 0, 2, 0, "0", 0, 100, 2, 0, 121) +
                           Row("skin", 7, "0,0,0,0,0,0,8", 0, 0, 0, "0", 0, 0, 10, 0, 121) +
                           Row("bad_index", 25, "0,0,0,1,0,0,0", 0, 2, 0, "0", 0, 1, 0, 99, 121) +
                           Row("bad_skin", 9, "0,0,0,0,0,0,-1", 0, 0, 0, "0", 0, 1, 0, 0, 121) +
                           Row("store", 10, "0,0,0,5,0,0,0", 0, 2, 0, "2.99", 0, 0, 0, 0, 121);

// Every test starts from a fresh profile. Menu saves a wallet, loads the scene and swaps in the
// table above; Page then opens a category and reads back its cells, which are named "gift" plus
// the gift's number. Tests that call LoadGame themselves run on the shipped table instead.
// Purchases are judged by the saved keys, the log and the message box, often by comparing copies
// of the whole store.
class GiftShop : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FreshProfile();
    }
    // No saved key but today's seven-day reward, so its panel stays shut.
    static void FreshProfile() {
        // The wipe comes first, or it would take the two reward keys with it. The sale-limit test
        // calls this again for each case, so that no purchase carries over.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("lastrewards",
                               data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
        PlayerPrefs::SetInt("rewardsTimes", 1);
    }
    void TearDown() override {
        // These counters are static and outlive the scene, so a limit raised by one test would
        // otherwise reach the next.
        meta::initGiftItem1::ADSLimitCount = 0;
        meta::initGiftItem1::ADSLimitCountMax = 1;
        GameTest::TearDown();
    }
    // The menu with the fixture's gift table, coins and crowns.
    void Menu(int coins, int crowns) {
        // Saved before the load, so that the scene starts with this wallet and its labels show it.
        PlayerPrefs::SetInt("currentCoin", coins);
        PlayerPrefs::SetInt("currentCrown", crowns);
        LoadGame();
        Frames(1);
        data::GiftShopConfig* gifts = data::GiftShopConfig::instance();
        // The config belongs to the loaded scene, so it is looked up only after the load. A
        // failure here leaves this helper only, and the calling test goes on.
        ASSERT_NE(gifts, nullptr);
        // Replacing the text is not enough on its own; LoadConfig has to run for the gifts to come
        // from the new table.
        gifts->text.text = kTable;
        gifts->LoadConfig();
    }
    // The cells of category `type`, by name, in their order.
    std::vector<std::string> Page(int type) {
        ui().ShowShop(type);
        // The page gets two frames to settle before its cells are read, so that the names belong
        // to this category.
        Frames(2);
        std::vector<std::string> names;
        engine::Transform* layout = ui()._giftShop->transform().Find("bg-2/background/layout");
        for (engine::Transform* child : layout->children())
            names.push_back(child->gameObject().name);
        return names;
    }
    // Returns a copy, so a test can alter the gift without touching the table. An unknown number
    // gives a default gift, not a failure.
    static data::GiftItemConfigInstanceCSV Gift(int nid) {
        for (const auto& gift : data::GiftShopConfig::instance()->_Gifts)
            if (gift.nID == nid)
                return gift;
        return {};
    }
    // A copy of every saved key, so comparing two of them catches any write, not just a change to
    // the wallet.
    static std::map<std::string, engine::PrefValue> Store() {
        return PlayerPrefs::store().values();
    }
};

TEST_F(GiftShop, EachCategoryListsItsGiftsInTableOrder) {
    Menu(0, 0);
    using List = std::vector<std::string>;
    // Gift 0 is missing for its version 120, gift 2 for its category and gift 5 for its video.
    // Gift 25 comes before gift 9 because the order is that of the rows, not of the numbers.
    EXPECT_EQ(Page(-1),
              (List{"gift1", "gift3", "gift4", "gift6", "gift7", "gift25", "gift9", "gift10"}))
        << "every gift not paid by video, from version 121, never category 4";
    // The video gift left out of the mixed page is listed on its own category's page.
    EXPECT_EQ(Page(1), (List{"gift1", "gift5"}));
    EXPECT_EQ(Page(3), (List{"gift3"}));
    EXPECT_EQ(Page(4), (List{}));
    EXPECT_TRUE(log.Contains("SHOP 1"));
}

TEST_F(GiftShop, NoAdsHidesCategoryThreeAndAReachedLimitHidesItsGift) {
    Menu(0, 0);
    struct Case {
        int nid, type;
        bool noAds;
        int bought;
        bool listed;
    };
    // The cases come in pairs that differ in one thing: gift 3 with and without no-ads, gift 4
    // (limit 1) with no sale and with one, and gift 5 on the mixed page and on its own. Gift 25
    // has no limit and stays listed although its number has no sale counter.
    const Case cases[] = {{3, 3, false, 0, true},  {3, 3, true, 0, false},   {4, 2, false, 0, true},
                          {4, 2, false, 1, false}, {5, -1, false, 0, false}, {5, 1, false, 0, true},
                          {25, 2, false, 0, true}};
    for (const Case& c : cases) {
        Base::isNoAds = c.noAds;
        // Emptied for each case, so that a sale from the case before cannot hide a gift.
        Base::shopDatas.fill(0);
        Base::shopDatas[4] = c.bought;
        EXPECT_EQ(meta::addGiftItem::Lists(Gift(c.nid), c.type), c.listed)
            << "gift " << c.nid << " page " << c.type;
    }
    // The last case leaves this false, so it is set again to check the built page as well as the
    // rule.
    Base::isNoAds = true;
    EXPECT_TRUE(Page(3).empty());
}

// Short of one crown: the notice says so and nothing is charged; the exact price buys, and
// the notice lists what came.
TEST_F(GiftShop, OneCrownShortBuysNothingAndSaysSoTheExactPriceGrantsInItemOrder) {
    // The gift costs 100 coins and 2 crowns. The coins are enough and the crowns are one short, so
    // taking the coins before checking the crowns would show up as 50 instead of 150.
    Menu(150, 1);
    Page(-1);
    // Copied after the page is open, so that only the tap can cause a difference.
    const auto before = Store();
    Tap("gift6");
    EXPECT_EQ(Store(), before);
    ASSERT_TRUE(UI::IsShown(ui().messagebox));
    EXPECT_EQ(ui().messageText->text, game::Localized("NOT_ENOUGH_CROWN"));
    EXPECT_EQ(ui().coinCounts[0]->text, "150");

    // The exact price this time: 100 - 100 + 50 leaves 50 coins, and 2 - 2 + 1 leaves 1 crown. The
    // gift gives back some of both currencies it costs, so the totals show the charge and the
    // grant together.
    Menu(100, 2);
    Page(-1);
    // The starting number of tokens is read rather than assumed, because Menu does not set it.
    const int tokens = Base::currentReverseMoney;
    log.Clear();
    Tap("gift6");
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), tokens + 2);
    std::vector<std::string> buys;
    // The prefix is matched with its capitals and its space, which leaves out the "BuyOne" lines
    // logged by the same purchase. What remains shows the order of the grants.
    for (const std::string& line : log.lines())
        if (line.rfind("BUY ", 0) == 0)
            buys.push_back(line);
    EXPECT_EQ(buys, (std::vector<std::string>{"BUY Coin = 50", "BUY Crown = 1", "BUY Revive = 2"}));
    ASSERT_TRUE(UI::IsShown(ui().messagebox));
    EXPECT_EQ(ui().messageText->text,
              game::Localized("GIFT_RECEIVED", game::Localized("ITEM_COIN", "50") + ", " +
                                                   game::Localized("ITEM_CROWN", "1") + ", " +
                                                   game::Localized("ITEM_REVIVE", "2")));
    EXPECT_EQ(ui().coinCounts[0]->text, "50");
    EXPECT_EQ(ui().crownCounts[1]->text, "1");
    EXPECT_TRUE(log.Contains("BuyOne Revive 2 False"));
}

TEST_F(GiftShop, ASkinGiftShowsItsPictureAndIsOwnedAndWornAtOnce) {
    Menu(0, 10);
    Page(-1);
    engine::GameObject* cell = engine::GameObject::Find("gift7");
    ASSERT_NE(cell, nullptr);
    auto* gift = cell->GetComponent<meta::initGiftItem1>();
    engine::Transform* icon = cell->transform().Find("itemIcon");
    // The table's skin value is one higher than the skin's number: the row's 8 stands for skin 7,
    // whose picture is at index 6 and whose name is SKIN_7_NAME.
    ASSERT_EQ(icon->childCount(), 1);
    EXPECT_EQ(icon->GetChild(0)->gameObject().GetComponent<engine::Image>()->sprite.get(),
              gift->skinSprites[6].get());
    EXPECT_EQ(cell->transform().Find("count")->gameObject().GetComponent<engine::Text>()->text,
              game::Localized("SKIN_7_NAME"))
        << "the skin's name, not its number";
    Tap("gift7");
    EXPECT_TRUE(Base::hasGotSkin(7));
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), 0);
}

TEST_F(GiftShop, AStaminaVideoGiftGrantsTheVideoRewardNotItsOwnItems) {
    Menu(0, 0);
    ScriptedAds& ads = ScriptedAds::Register();
    const int reward = data::Config::Instance().vardata().getInt(data::Config::ADForSpirit, "NULL");
    // Guards the test itself: if the configured reward were also 7, the final sum could not tell
    // the video's reward from the gift's own content.
    ASSERT_NE(reward, Gift(5).item._typecounts.at(data::GiftItemType::Spirit));
    Page(1);
    auto* cell = engine::GameObject::Find("gift5");
    EXPECT_TRUE(cell->transform().Find("limitText")->gameObject().activeSelf()) << "no video";
    Tap("gift5");
    EXPECT_TRUE(UI::IsShown(ui().messagebox)) << "ADNOTREADY";
    // The notice about the missing video is closed, so the second tap meets the page and not the
    // box.
    ui().CloseMessageBox(0);

    ads.videoReady = true;
    // Opened again so that its cells are set up with a video ready.
    Page(1);
    EXPECT_TRUE(engine::GameObject::Find("gift5")
                    ->GetComponent<meta::initGiftItem1>()
                    ->ADICON->activeSelf());
    const int spirit = PlayerPrefs::GetInt("currentSpirit");
    Tap("gift5");
    ASSERT_EQ(ads.videos.size(), 1u);
    // The interface remembers which gift the video is for until it ends.
    EXPECT_EQ(ui().ADPARAM->nID, 5);
    ads.Finish(true);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), spirit + reward);
}

TEST_F(GiftShop, ALimitedGiftSellsOnceAndAGiftAlreadyOwnedChargesNothing) {
    // The shipped table: gift 3 is the infinite stamina for 50 crowns, gift 9 the golden
    // skin (skin 9) for 100 crowns, both limited to one sale.
    struct Case {
        const char* what;
        int nid, page;
        std::function<void()> owned;
        int crownsLeft;
        bool refused;
    };
    // Each gift is sold once and refused once. From 200 crowns a sale leaves 200 - 50 = 150 or 200
    // - 100 = 100, and a refusal leaves all 200. In the saved skin string each position is a skin
    // number, so the ones at positions 0 and 9 make skin 9 already owned.
    const Case cases[] = {
        {"infinite stamina", 3, 1, [] {}, 150, false},
        {"infinite stamina already held", 3, 1, [] { PlayerPrefs::SetInt("inifiteSpirite", 1); },
         200, true},
        {"skin bundle", 9, 0, [] {}, 100, false},
        {"skin bundle of an owned skin", 9, 0,
         [] { PlayerPrefs::SetString("strSkin", "10000000010000000000"); }, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProfile();
        PlayerPrefs::SetInt("currentCrown", 200);
        // Runs after the wipe, which would erase its key, and before the load, which reads the
        // profile.
        c.owned();
        LoadGame();
        Frames(1);
        ui().ShowShop(c.page);
        Frames(2);
        const std::string name = "gift" + std::to_string(c.nid);
        engine::GameObject* cell = engine::GameObject::Find(name);
        ASSERT_NE(cell, nullptr);
        Tap(name);
        ASSERT_TRUE(UI::IsShown(ui().messagebox));
        const std::string received = ui().messageText->text;
        EXPECT_EQ(received == game::Localized("GIFT_OWNED"), c.refused) << received;
        EXPECT_EQ(cell->activeSelf(), c.refused) << "a sold-out cell leaves the page at once";
        // Pressed on the button itself, since a sold-out cell is no longer active. A second charge
        // would leave 100 crowns instead of 150 for the stamina, or 0 instead of 100 for the skin.
        cell->GetComponent<engine::Button>()->Press();  // a second tap in the same opening
        EXPECT_EQ(PlayerPrefs::GetInt("currentCrown"), c.crownsLeft);
        // The expected sale counts are all zero except for a 1 in the gift's own slot after a
        // sale. A refused gift must not use up its limit.
        std::array<int, 20> counts{};
        counts[size_t(c.nid)] = c.refused ? 0 : 1;
        EXPECT_EQ(PlayerPrefs::GetString("strShopData"),
                  data::ProfileEncoding::FormatNumberList(counts));
        // Building the page again applies the saved count: the sold gift has reached its limit of
        // one and is gone, while the refused one is still offered.
        ui().ShowShop(c.page);
        Frames(2);
        EXPECT_EQ(engine::GameObject::Find(name) != nullptr, c.refused) << "listed again";
    }
}

TEST_F(GiftShop, AWatchedVideoOfALimitedGiftCountsItsSale) {
    Menu(0, 0);
    ScriptedAds& ads = ScriptedAds::Register();
    ads.videoReady = true;
    data::GiftShopConfig* gifts = data::GiftShopConfig::instance();
    // The table is cut down to one video gift with a limit of one sale, as the video gift in the
    // shared table has no limit.
    gifts->text.text =
        kHeader + Row("video_once", 5, "0,0,7,0,0,0,0", 1, 1, 1, "0", 0, 0, 0, 0, 121);
    gifts->LoadConfig();
    ui().ShowShop(1);
    Frames(2);
    engine::GameObject* cell = engine::GameObject::Find("gift5");
    ASSERT_NE(cell, nullptr);
    Tap("gift5");
    ASSERT_EQ(ads.videos.size(), 1u);
    EXPECT_TRUE(cell->activeSelf()) << "nothing is granted before the video";
    // The sale is counted when the video has been watched, not at the tap, so the cell may only
    // disappear after this.
    ads.Finish(true);
    Frames(2);
    EXPECT_EQ(Base::shopDatas[5], 1);
    EXPECT_FALSE(cell->activeSelf());
}

TEST_F(GiftShop, OnlyStaminaAndTokenGiftsOpenAVideo) {
    Menu(0, 0);
    ScriptedAds& ads = ScriptedAds::Register();
    ads.videoReady = true;
    const struct {
        int type;
        bool opens;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        // A copy of the video gift with only its category changed, put on a cell made straight
        // from the prefab. That way categories whose table rows have no video can be tried too.
        data::GiftItemConfigInstanceCSV gift = Gift(5);
        gift.nType = c.type;
        engine::GameObject& cell = engine::Instantiate(*data::GiftShopConfig::instance()->_T1_Item);
        auto* item = cell.GetComponent<meta::initGiftItem1>();
        item->Set(gift);
        log.Clear();
        item->startADS();
        // Category 0 expects 0 whether or not it is refused, so the log line below is what tells
        // the two apart. Category 3 comes after two videos and also expects 0, so an ended video
        // must leave no category behind.
        EXPECT_EQ(ui().ADTYPE, c.opens ? c.type : 0) << "category " << c.type;
        EXPECT_EQ(
            log.Contains("gift 5 of category " + std::to_string(c.type) + " has no video reward"),
            !c.opens)
            << "category " << c.type;
        Frames(2);
        ASSERT_EQ(ads.videos.size(), c.opens ? 1u : 0u) << "category " << c.type;
        if (c.opens)
            ads.Finish(false);
        Frames(2);
        // Emptied so that the next case counts only its own videos.
        ads.videos.clear();
    }
}

TEST_F(GiftShop, BadRowsLogAndKeepTheSavedProfile) {
    Menu(10, 0);
    Page(-1);
    // Building the page writes these lines: a bad row is logged and its cell still appears,
    // without a picture.
    EXPECT_TRUE(log.Contains("gift 25 has no picture 99"));
    EXPECT_FALSE(
        engine::GameObject::Find("gift25")->GetComponent<meta::initGiftItem1>()->IMG->activeSelf());
    EXPECT_TRUE(log.Contains("no picture for skin value -1"));

    const int tokens = Base::currentReverseMoney;
    Tap("gift25");  // an out-of-range gift number still sells
    // The price of 1 coin is covered by the 10 saved, and the one token arrives although 25 is
    // beyond the twenty sale counters.
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), tokens + 1);

    // Loaded again to put the wallet back to 10 coins before the store is copied.
    Menu(10, 0);
    Page(-1);
    const auto before = Store();
    Tap("gift10");
    EXPECT_TRUE(log.Contains("gift 10 has a store price; refused"));
    EXPECT_EQ(Store(), before);
    meta::initGiftItem1::BuyOne(data::GiftItemType::Skin, -1, false);
    // A skin value is one higher than its skin number, so 21 would mean skin 20, one past the last
    // of the twenty saved flags, 0 to 19. Both calls go round the page and its price checks, so
    // BuyOne has to refuse the value itself.
    meta::initGiftItem1::BuyOne(data::GiftItemType::Skin, 21, false);
    EXPECT_TRUE(log.Contains("BuyOne: no skin for value 21"));
    EXPECT_EQ(Store(), before);
}

TEST_F(GiftShop, ARaisedVideoLimitShowsItsCounterOnTokenVideoGifts) {
    LoadGame();  // the shipped table: gift 4 is the token video
    Frames(1);
    // Raised before the page opens, so that its cells are built with the new limit.
    meta::initGiftItem1::ADSLimitCountMax = 3;
    ui().ShowShop(2);
    Frames(2);
    engine::Transform* counter = engine::GameObject::Find("gift4")->transform().Find("LimitCount");
    EXPECT_TRUE(counter->gameObject().activeSelf());
    EXPECT_EQ(counter->gameObject().GetComponent<engine::Text>()->text, "0/3");
    // Changed while the page stays open: the label has to follow within a frame, from "0/3" to
    // "2/3", without being built again.
    meta::initGiftItem1::ADSLimitCount = 2;
    Frames(1);
    EXPECT_EQ(counter->gameObject().GetComponent<engine::Text>()->text, "2/3");
    EXPECT_FALSE(engine::GameObject::Find("gift5")
                     ->transform()
                     .Find("LimitCount")
                     ->gameObject()
                     .activeSelf())
        << "not on a paid gift";
}

TEST_F(GiftShop, EachPageOfTheSecondBoxShowsItsOwnTitle) {
    Menu(0, 0);
    // Shop and skins take turns in the same box, so a title left over from the page before fails
    // the next step. The shop is reached in two different ways, and each has to set its own title.
    const struct {
        std::function<void(UI&)> open;
        const char* title;
    } cases[] = {{[](UI& u) { u.ShowShop(1); }, "SHOP"},  // the out-of-energy gifts
                 {[](UI& u) { u.OpenSkinBox(); }, "SKINS"},
                 {[](UI& u) { u.OpenResourceBox(2); }, "SHOP"},
                 {[](UI& u) { u.OpenSkinBox(); }, "SKINS"}};
    for (const auto& c : cases) {
        c.open(ui());
        Frames(1);
        EXPECT_EQ(ui().shopTitle->text, game::Localized(c.title)) << c.title;
    }
}

TEST_F(GiftShop, CloseReturnsToTheScreenItCameFrom) {
    Menu(0, 0);
    Page(-1);
    // The menu must be hidden while the page is open, or finding it shown after the close would
    // prove nothing.
    EXPECT_FALSE(UI::IsShown(ui().mainScence));
    Tap("ShopClose");
    EXPECT_TRUE(UI::IsShown(ui().mainScence));
    EXPECT_FALSE(UI::IsShown(ui().ShopBox));
}

}  // namespace
}  // namespace spindrop::test
