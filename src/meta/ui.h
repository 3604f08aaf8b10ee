// The menus and HUD controller: the main menu, the in-game panel, the message box, the
// stamina and revive-token counters and the per-frame HUD steps. The shop, skin and
// revive pages join it with the menus.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/singleton_manager.h"

namespace meta {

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
    // Pages of the second box: null until the menus exist.
    engine::Ref<engine::GameObject> ShopBox;
    engine::Ref<engine::Component> shopShowControll;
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
    // Page `page` of the shop, through the page switcher once the menus provide it.
    void ShowShop(int page);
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
};

// Shows or hides a panel when it exists.
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);

}  // namespace meta
