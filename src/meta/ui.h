// The menus and HUD controller: the main menu, the in-game panel, the message box, the
// settings box, the second box and its pages, the skin detail view and trial box, the
// stamina and revive-token counters and the per-frame HUD steps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/singleton_manager.h"

namespace meta {

class ShopShowControll;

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
    engine::Ref<engine::Component> _giftShop;  // the gift page's controller, when there is one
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
    // Skin detail view and trial box.
    engine::Ref<engine::Text> SKINSSHOWTEXT, SKINSSHOWTRATEEXT;
    engine::Ref<engine::GameObject> SKINSSHOWTBAR;
    engine::Ref<engine::Image> SKINSSHOWTBARIMG;
    std::vector<engine::Ref<engine::GameObject>> SKINSLIST, SKINSHOWLIST, SKINHIDELIST;
    engine::Ref<engine::GameObject> skinChanceBox;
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
    void updateDataCurrency();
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

    // "yyyy-MM-dd   HH:mm:ss" (three spaces), invariant; nullopt (logged) when unreadable.
    static std::optional<engine::DateTime> toDataTime(const std::string& value);
    static std::string toString(const engine::DateTime& time);
    // The revive offer and the hell-stage box belong to the meta-game; they only log here.
    void ShowRevive(float percent);
    void Revive();
    void showHellModeBox();

    void StartRateUs() {}
    void ShowRateUs() {}
    void updateDataCoin() {}
    void updateDataCrown() {}
    void hideBanner() {}
    void showBanner() {}
    void tryRequestInterstitialAd() {}
    void tryRequestRewardedVideoAd() {}

    static bool IsShown(const engine::Ref<engine::GameObject>& panel);

private:
    void UpdateProgressBar();
    void FindLoadingAds();
    void FitCanvas();
};

// Shows or hides a panel when it exists.
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);

}  // namespace meta
