// The menus and HUD controller: the main menu, the in-game panel, the message box, the
// settings box, the second box and its pages, the skin detail view and trial box, the
// stamina and revive-token counters and the per-frame HUD steps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/gift_item.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/singleton_manager.h"

namespace meta {

class ShopShowControll;
class addGiftItem;

class UI : public engine::Component, public game::SingletonManager<UI> {
public:
    engine::Ref<engine::GameObject> mainScence, gameScence, MM, InfoBox, HelInfoBox;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::GameObject> secondFuncBox, settingBox, clickProtection;
    engine::Ref<engine::GameObject> messagebox, messageClose, messageBG;
    engine::Ref<engine::Text> messageText, messageTitle;
    engine::Ref<engine::Button> messageYes, messageNo;
    engine::Ref<engine::Image> messageICON;
    int messageboxType = 0;  // 0 information, 1 yes/no
    std::function<void()> _callback;
    std::vector<engine::Ref<engine::Sprite>> icons;  // 0 default, k + 1 skin k
    engine::Ref<engine::Text> spiritCount, spiritRemainTime, ReviveCount;
    std::vector<engine::Ref<engine::Text>> coinCounts, crownCounts;  // the wallet strips
    engine::Ref<engine::GameObject> skinTip;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Text> skinText;
    float skinTipTime = 0;
    engine::Color colorStart{0.95f, 0.55f, 0.2f, 1}, colorEnd{0.3f, 0.85f, 0.45f, 1};
    engine::Ref<engine::AudioSource> click;
    engine::Ref<engine::Animator> skinsComingSoon;
    // The second box: tower input waits while it shows (it shows while any page does).
    engine::Ref<engine::GameObject> ShopBox;
    engine::Ref<ShopShowControll> shopShowControll;
    engine::Ref<engine::Text> shopTitle;
    engine::Ref<addGiftItem> _giftShop;
    std::vector<engine::Ref<engine::Sprite>> UIIMGS;  // gift cell backgrounds by "img"
    // Settings box.
    engine::Ref<engine::GameObject> soundButton, vibrateButton, soundoff, vibrateoff, shopButton,
        storeButton, gcButton;
    engine::Ref<engine::GameObject> skillInfoBox, skinBox;
    // Advertisement box; its loading text and circle are found below it at construction.
    engine::Ref<engine::GameObject> ADBox;
    engine::Ref<engine::Text> _textLoadingAds;
    engine::Ref<engine::Image> _imageLoadingAds;
    bool _showAds = false;
    bool _loadedAds = false;
    engine::Ref<engine::GameObject> ADBoxCloseBTN;  // shown once the waiting task has ended
    int ADTYPE = 0;
    std::optional<data::GiftItemConfigInstanceCSV> ADPARAM;  // a copy: the list is rebuilt
    int ADRESULT = 0;
    bool ADREWARDED = false;
    // Revive offer on the fail screen.
    int _reviveMoneyCount = 1;
    engine::Ref<engine::Text> reviveCountText;
    // Skin detail view and trial box.
    engine::Ref<engine::Text> SKINSSHOWTEXT, SKINSSHOWTRATEEXT;
    engine::Ref<engine::GameObject> SKINSSHOWTBAR;
    engine::Ref<engine::Image> SKINSSHOWTBARIMG;
    std::vector<engine::Ref<engine::GameObject>> SKINSLIST, SKINSHOWLIST, SKINHIDELIST;
    engine::Ref<engine::GameObject> skinChanceBox;
    engine::Ref<engine::GameObject> skinTryButton;  // in the detail view of the bat skin
    bool skinOnTrial = false;  // skin 7 worn for this level only; a scene load ends it
    engine::Ref<engine::GameObject> hellModeBox;
    engine::Ref<engine::Text> hellTickets, HELLCURRENTTEXT, HELLREMAINTEXT;

    void Awake() override;
    void Start() override;
    void Update() override;

    void MessageBox(const std::string& text, const std::string& title,
                    std::function<void()> callback);
    void MessageBoxYes_No(const std::string& text, const std::string& title,
                          std::function<void()> yesCallback, std::function<void()> noCallback,
                          int iconid);
    void CloseMessageBox(int ctype);
    // Every wallet label: stamina, revive tokens, coins and crowns.
    void updateDataCurrency();
    void updateDataCoin();
    void updateDataCrown();
    void updateDataSpirit();
    void updateRivive();
    void GamePlay();
    void Play();
    void ShopClicked();
    void CloseSecondBox();
    // Page `page` of the shop, through the page switcher.
    void ShowShop(int page);

    // Bound to buttons (ui_menus.cpp).
    void SettingsClicked();
    void OpenNewSettingBox();
    void CloseNewSettingBox();
    void SoundsClicked();
    void VibrateClicked();
    void ShowGC();
    void OpenSecondBox();
    void CloseSecondBoxChild();
    void OpenSkinBox();
    void CloseSkinBox();
    void CloseRsourceBox();
    void OpenGiftBox(int type);
    void CloseGiftBox(int type);
    void OpenResourceBox(int type);
    void OpenADBox();
    void CloseADBox();
    void showMainMenu();
    void ClickProtectionToggle(bool isActivate);
    void showSkillInfoBox();
    void closeSkillInfoBox();
    void UpdateSkinBox();
    // The button sound, only while sound is on.
    void PlayClick();
    // The second box shows exactly while one of its pages does.
    void SyncShopBox();

    // Skin detail view and trial box (ui_skin_show.cpp).
    void showSkin(int skinid, int now, int need, const std::string& text);
    void closeSkinShow();
    void showSkinChance();
    void closeSkinChance();
    // The trial box's confirm: wears the bat skin for this level, unsaved.
    void wearSkinTrial();

    // "yyyy-MM-dd   HH:mm:ss" (three spaces), invariant; nullopt (logged) when unreadable.
    static std::optional<engine::DateTime> toDataTime(const std::string& value);
    static std::string toString(const engine::DateTime& time);
    // The advertisement box (ui_ad_box.cpp): one request at a time.
    void OpenNOADBox(int type, std::optional<data::GiftItemConfigInstanceCSV> param = std::nullopt);
    void CloseNOADBox();
    void _OnRewarded(bool isReward);
    // The box's close control, once the waiting task has ended: drops the pending reward,
    // and a later result grants nothing.
    void ADBoxClose();

    // The revive offer (ui_revive.cpp).
    void ShowRevive(float fPerCompelete);
    // Acts only while the ball is dead; `instance` true revives for free.
    void Revive(bool instance);

    // The hell-stage box (ui_hell.cpp).
    void showHellModeBox();
    void closeHellModeBox();
    void seeADGetTickets();

    void StartRateUs() {}
    void ShowRateUs() {}
    void hideBanner() {}
    void showBanner() {}
    void tryRequestInterstitialAd() {}
    void tryRequestRewardedVideoAd() {}

    static bool IsShown(const engine::Ref<engine::GameObject>& panel);

private:
    engine::Task WaitForAds(int type, uint64_t request);
    void ShowAd(int type, uint64_t request);
    void GrantAdResult(int result);
    // Main thread: the result of `request`, dropped (logged) when it is no longer awaited.
    static void DeliverAdResult(uint64_t request, bool rewarded);
    void UpdateProgressBar();
    // A won level ends the trial (a revive keeps it; the loads after a loss end it too).
    void EndSkinTrialOnWin();
    void FindLoadingAds();
    void FitCanvas();

    uint64_t _adRequest = 0;  // the request whose result is awaited; 0 = none
};

// Shows or hides a panel when it exists.
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);

}  // namespace meta
