// The operations of UI bound to the menu buttons: settings, the second box and its pages,
// the small boxes.
#include "data/profile_encoding.h"
#include "engine/audio/audio_source.h"
#include "engine/core/player_prefs.h"
#include "foundation/internal_util.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/add_gift_item.h"
#include "meta/shop_show_controll.h"
#include "meta/ui.h"
#include "platform/game_services.h"
#include "platform/service.h"

namespace meta {

using engine::PlayerPrefs;
using game::Base;
using game::mc;

namespace {

// A key that was never saved counts as on, matching the 1 that OpenNewSettingBox writes for it.
// Any saved value other than 1 counts as off.
bool SavedOn(const char* key) {
    return !PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) == 1;
}

void Vibrate() {
    if (auto* device = foundation::InternalUtil::Instance())
        device->vibrate_start(20, 0, -1);
}

}  // namespace

// The listener volume serves as the sound switch, so a method that changes it must do so before
// calling this for the click to follow the new setting.
void UI::PlayClick() {
    if (click && engine::AudioListener::volume.load() > 0)
        click->Play();
}

// Derives the box's visibility from the pages below it; with no active child the box is hidden.
// Code that shows or hides a page directly needs this call afterwards.
void UI::SyncShopBox() {
    if (!secondFuncBox)
        return;
    bool anyPage = false;
    for (engine::Transform* child : secondFuncBox->transform().children())
        anyPage = anyPage || child->gameObject().activeSelf();
    if (secondFuncBox->activeSelf() != anyPage)
        secondFuncBox->SetActive(anyPage);
}

// The sound button's visibility is the state of this toggle. It is read before anything changes,
// and the shop and store buttons take the opposite state.
void UI::SettingsClicked() {
    const bool shown = IsShown(soundButton);
    SetShown(soundButton, !shown);
    SetShown(shopButton, shown);
    SetShown(storeButton, shown);
    PlayClick();
}

// Toggles the box, so a second call hides it again. On the way it applies the saved sound setting
// to the volume and writes both settings back as 0 or 1; a stored 2, for example, becomes 0.
void UI::OpenNewSettingBox() {
    if (!PlayerPrefs::HasKey("vibrateOn"))
        PlayerPrefs::SetInt("vibrateOn", 1);
    if (!PlayerPrefs::HasKey("soundsOn"))
        PlayerPrefs::SetInt("soundsOn", 1);
    const bool sound = PlayerPrefs::GetInt("soundsOn") == 1;
    SetShown(soundoff, !sound);
    PlayerPrefs::SetInt("soundsOn", sound ? 1 : 0);
    engine::AudioListener::volume = sound ? 1.0f : 0.0f;
    const bool vibrate = PlayerPrefs::GetInt("vibrateOn") == 1;
    SetShown(vibrateoff, !vibrate);
    PlayerPrefs::SetInt("vibrateOn", vibrate ? 1 : 0);
    SetShown(settingBox, !IsShown(settingBox));
    PlayClick();
}

void UI::CloseNewSettingBox() {
    SetShown(settingBox, false);
    PlayClick();
}

void UI::SoundsClicked() {
    if (!SavedOn("soundsOn")) {
        PlayerPrefs::SetInt("soundsOn", 1);
        // The volume goes up before PlayClick, which would otherwise stay silent. Switching off
        // below makes no click.
        engine::AudioListener::volume = 1.0f;
        SetShown(soundoff, false);
        PlayClick();
        return;
    }
    PlayerPrefs::SetInt("soundsOn", 0);
    engine::AudioListener::volume = 0.0f;
    SetShown(soundoff, true);
}

void UI::VibrateClicked() {
    const int n = SavedOn("vibrateOn") ? 0 : 1;
    PlayerPrefs::SetInt("vibrateOn", n);
    // The value in Base is kept in step with the saved one on each toggle.
    Base::vibrateOn = n;
    PlayClick();
    SetShown(vibrateoff, n == 0);
    // The buzz says vibration is back on; other buttons only click.
    if (n == 1)
        Vibrate();
}

void UI::ShowGC() {
    platform::Service<platform::IGameServices>::Get().ShowLeaderboardUI();
    PlayClick();
}

// Clears the way for a page: hides the menu panels and closes all pages, which hides the second
// box too. The caller shows its page afterwards.
void UI::OpenSecondBox() {
    SetShown(MM, false);
    SetShown(mainScence, false);
    CloseSecondBoxChild();
    PlayClick();
}

void UI::CloseSecondBoxChild() {
    if (secondFuncBox) {
        for (engine::Transform* child : secondFuncBox->transform().children())
            child->gameObject().SetActive(false);
    }
    SyncShopBox();
}

void UI::OpenSkinBox() {
    if (shopShowControll)
        shopShowControll->ShowGift();
    PlayClick();
}

void UI::CloseSkinBox() {
    CloseRsourceBox();
    PlayClick();
}

// The main menu comes back only while the game waits to start. In other states, such as DEAD, this
// method leaves it as it is.
void UI::CloseRsourceBox() {
    if (mc::stat == game::userstat::WAITTING)
        SetShown(mainScence, true);
    CloseSecondBox();
}

void UI::OpenGiftBox(int /*type*/) {
    if (shopTitle)
        shopTitle->text = game::Localized("SHOP");
    OpenSecondBox();
    PlayClick();
}

// Also called by CloseNOADBox just before a revive, so the shop does not stay open over the
// resumed game.
void UI::CloseGiftBox(int /*type*/) {
    CloseRsourceBox();
    if (_giftShop)
        _giftShop->Close();
    PlayClick();
}

void UI::OpenResourceBox(int type) {
    // The order matters: OpenSecondBox closes every page, so calling it after ShowShop would hide
    // the page just opened.
    OpenSecondBox();
    ShowShop(type);
    PlayClick();
}

void UI::OpenADBox() {
    SetShown(ADBox, true);
}

void UI::CloseADBox() {
    SetShown(ADBox, false);
}

void UI::showMainMenu() {
    SetShown(mainScence, true);
}

void UI::ClickProtectionToggle(bool isActivate) {
    SetShown(clickProtection, isActivate);
}

void UI::showSkillInfoBox() {
    SetShown(skillInfoBox, true);
}

void UI::closeSkillInfoBox() {
    SetShown(skillInfoBox, false);
}

void UI::UpdateSkinBox() {
    SetShown(skinBox, false);
}

std::optional<engine::DateTime> UI::toDataTime(const std::string& value) {
    return data::ProfileEncoding::ParseTimerStamp(value);
}

std::string UI::toString(const engine::DateTime& time) {
    return data::ProfileEncoding::TimerStamp(time);
}

}  // namespace meta
