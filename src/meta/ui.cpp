/*
 * Runs the scene's shared interface: it applies the sound and vibration settings at start, updates
 * timed panels each frame, and provides the message boxes, the currency labels and the switch from
 * menu to play. Both kinds of message box use one panel and ignore a request while it is shown, so
 * messages are not queued. The plain box keeps its action in _callback until CloseMessageBox runs
 * it, whereas the yes/no box puts its actions on the buttons.
 */
#include "meta/ui.h"

#include "data/config.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/mc.h"
#include "meta/color_manager.h"
#include "meta/menu_kit.h"
#include "meta/shop_show_controll.h"

namespace meta {

using game::Base;
using game::mc;

void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel)
        panel->SetActive(shown);
}

bool UI::IsShown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

void UI::Awake() {
    FindLoadingAds();
    FitCanvas();
}

void UI::FindLoadingAds() {
    if (!ADBox)
        return;
    engine::Transform* revive = ADBox->transform().Find("revive2");
    if (!revive)
        return;
    if (engine::Transform* text = revive->Find("ADLOAD"))
        _textLoadingAds = text->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* circle = revive->Find("CIRCLE"))
        _imageLoadingAds = circle->gameObject().GetComponent<engine::Image>();
}

void UI::FitCanvas() {
    // Match the width unless the screen is wider than the reference.
    if (auto* scaler = gameObject().GetComponentInParent<engine::CanvasScaler>()) {
        const float rx = scaler->referenceResolution.x, ry = scaler->referenceResolution.y;
        // For a 1080 by 1920 reference, a 1080 by 2400 screen compares 1.0 with 1.25 and matches
        // the width; a 1536 by 2048 one compares 1.42 with 1.07 and matches the height.
        const bool narrow =
            float(engine::Screen::width()) / rx <= float(engine::Screen::height()) / ry;
        scaler->matchWidthOrHeight = narrow ? 0.0f : 1.0f;
    }
}

void UI::Start() {
    // A missing key means sound on, and a saved value other than 1 means off; vibration below
    // follows the same rule.
    const bool soundOff =
        engine::PlayerPrefs::HasKey("soundsOn") && engine::PlayerPrefs::GetInt("soundsOn") != 1;
    engine::AudioListener::volume = soundOff ? 0.0f : 1.0f;
    Base::vibrateOn =
        !engine::PlayerPrefs::HasKey("vibrateOn") || engine::PlayerPrefs::GetInt("vibrateOn") == 1
            ? 1
            : 0;
    Base::crazyStat = engine::PlayerPrefs::GetInt("crazyStat", 0);
    if (Base::crazyStat > 0) {
        showHellModeBox();
        // Cleared in memory and in the store, so the box opens once and not again at the next
        // start.
        Base::crazyStat = 0;
        engine::PlayerPrefs::SetInt("crazyStat", 0);
    }
}

void UI::Update() {
    UpdateProgressBar();
    EndSkinTrialOnWin();
    SyncShopBox();
    if (ADBoxCloseBTN && ADBoxCloseBTN->activeSelf() != _loadedAds)
        ADBoxCloseBTN->SetActive(_loadedAds);
    if (IsShown(skinTip)) {
        // Nothing resets the time here, so code that shows skinTip must set skinTipTime too; with
        // the time used up, the tip would vanish at the next Update.
        skinTipTime -= engine::Time::deltaTime();
        if (skinTipTime <= 0)
            skinTip->SetActive(false);
    }
    mc* ball = mc::Instance();
    // The time runs only while the restart menu is shown and its button is still hidden, so the
    // button appears after a delay counted from the menu's opening.
    if (ball && IsShown(ball->restartMenu) && ball->restartBTN && !ball->restartBTN->activeSelf()) {
        ball->restartBTNTime -= engine::Time::deltaTime();
        if (ball->restartBTNTime <= 0)
            ball->restartBTN->SetActive(true);
    }
}

void UI::UpdateProgressBar() {
    mc* ball = mc::Instance();
    Base* base = Base::Instance();
    if (!ball || !base || !ball->progression)
        return;
    const int last = int(base->platforms.size()) - 1;
    // With 51 platforms last is 50, so platform 10 fills 0.2 of the bar. One platform or none
    // gives 0 instead of a division by zero.
    const float p = last > 0 ? float(ball->currentPlayformId) / float(last) : 0.0f;
    ball->progression->fillAmount = p;
    ball->progression->color = engine::Color::Lerp(colorStart, colorEnd, p);
}

void UI::MessageBox(const std::string& text, const std::string& title,
                    std::function<void()> callback) {
    // A request made while a box is shown is dropped together with its callback, which then never
    // runs.
    if (IsShown(messagebox))
        return;
    messageboxType = 0;
    if (messageICON)
        messageICON->gameObject().SetActive(false);
    if (messageYes)
        messageYes->gameObject().SetActive(false);
    if (messageNo)
        messageNo->gameObject().SetActive(false);
    SetShown(messageBG, true);
    SetShown(messageClose, true);
    if (messageText)
        messageText->text = text;
    // Without a title the label is left as it is, normally hidden by the last CloseMessageBox.
    if (!title.empty() && messageTitle) {
        messageTitle->text = title;
        messageTitle->gameObject().SetActive(true);
    }
    SetShown(messagebox, true);
    if (callback)
        _callback = std::move(callback);
}

namespace {

void Arm(engine::Button* button, std::function<void()> action, const std::string& label) {
    if (!button)
        return;
    // Successive questions share the same two buttons; without this, an answer would also run the
    // actions of earlier questions. The new listener runs the action alone and does not close the
    // box itself.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        if (action)
            action();
    });
    button->gameObject().SetActive(true);
    if (button->transform().childCount() > 0) {
        if (auto* text = button->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
            text->text = label;
    }
}

}  // namespace

void UI::MessageBoxYes_No(const std::string& text, const std::string& title,
                          std::function<void()> yesCallback, std::function<void()> noCallback,
                          int iconid) {
    if (IsShown(messagebox))
        return;
    messageboxType = 1;
    SetShown(messageBG, false);
    SetShown(messageClose, false);
    if (messageText)
        messageText->text = text;
    if (messageICON) {
        messageICON->gameObject().SetActive(iconid >= 0);
        if (iconid >= 0 && !icons.empty()) {
            // An index past the end falls back to the first icon: with 4 icons, 7 shows icons[0].
            // A negative iconid hides the picture.
            const size_t index = size_t(iconid) < icons.size() ? size_t(iconid) : 0;
            messageICON->sprite = icons[index];
        }
    }
    Arm(messageYes.get(), std::move(yesCallback), game::Localized("Yes"));
    Arm(messageNo.get(), std::move(noCallback), game::Localized("No"));
    if (!title.empty() && messageTitle) {
        messageTitle->text = title;
        messageTitle->gameObject().SetActive(true);
    }
    SetShown(messagebox, true);
}

void UI::CloseMessageBox(int ctype) {
    // A yes/no box refuses a close request with ctype 1, while other values close either kind.
    if (ctype == 1 && messageboxType == 1)
        return;
    if (messageTitle)
        messageTitle->gameObject().SetActive(false);
    SetShown(messagebox, false);
    if (_callback) {
        // The box is already hidden and _callback emptied before the call, so the callback may
        // open another MessageBox with a callback of its own. Clearing it afterwards would erase
        // the new one.
        auto callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
}

void UI::updateDataCurrency() {
    updateDataSpirit();
    updateRivive();
    updateDataCoin();
    updateDataCrown();
}

void UI::updateDataCoin() {
    for (const auto& label : coinCounts)
        SetText(label.get(), std::to_string(Base::currentCoin));
}

void UI::updateDataCrown() {
    for (const auto& label : crownCounts)
        SetText(label.get(), std::to_string(Base::currentCrown));
}

void UI::updateDataSpirit() {
    if (!spiritCount)
        return;
    spiritCount->text = std::to_string(Base::currentSpirit);
    const int max = Variable(data::Config::SpiritMax);
    // Only the ceiling text is written here; below it the label keeps what it shows.
    if (Base::currentSpirit >= max && spiritRemainTime)
        spiritRemainTime->text = "MAX";
    spiritCount->gameObject().SetActive(true);
}

void UI::updateRivive() {
    if (ReviveCount)
        ReviveCount->text = std::to_string(Base::currentReverseMoney);
}

void UI::GamePlay() {
    mc* ball = mc::Instance();
    if (Base::GameMode > 0 && ball && ball->colorSchemen)
        ball->colorSchemen->ChangeThemes();
    // Must come before mainScence is hidden: in the WAITTING state this call shows mainScence,
    // which would otherwise stay visible over the game.
    CloseSecondBox();
    SetShown(clickProtection, false);
    SetShown(mainScence, false);
    SetShown(MM, false);
    SetShown(InfoBox, true);
    if (ball)
        ball->isGameStarted = true;
    if (Base* base = Base::Instance())
        base->StartGame();
}

void UI::Play() {
    if (stageText)
        stageText->gameObject().SetActive(false);
    SetShown(settingBox, false);
}

void UI::ShopClicked() {
    if (skinsComingSoon)
        skinsComingSoon->Play("Base Layer.comingSoon");
}

void UI::CloseSecondBox() {
    CloseSecondBoxChild();
    // The main menu returns only in WAITTING; a box closed during a run or after a loss leaves it
    // hidden.
    if (mc::stat == game::userstat::WAITTING)
        SetShown(mainScence, true);
}

void UI::ShowShop(int page) {
    if (!shopShowControll) {
        engine::Log::Info("UI: no shop yet, page " + std::to_string(page) + " not opened");
        return;
    }
    shopShowControll->ShowShop(page);
}

}  // namespace meta
