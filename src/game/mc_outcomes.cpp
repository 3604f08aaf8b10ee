/*
 * Carries a run from its end to the next scene load, and handles the unlocks and purchases that go
 * with it. Fail freezes the ball and fills the result card, after which Revive undoes the freeze
 * or Restart reloads the scene. Win arms NextProcess and reaches NextLevel directly or through the
 * skin dialog; NextLevel uses up that flag, saves progress and shows the finish menu. Play time is
 * shared between them: _durTime holds the finished stretches and startTime marks the current one.
 */
#include <algorithm>
#include <cmath>

#include "ads/ad_networks_manager.h"
#include "analytics/network_stats_sender.h"
#include "data/config.h"
#include "data/profile_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/main_camera.h"
#include "game/mc.h"
#include "game/saturating.h"
#include "meta/ui.h"
#include "prompts/rate_us_popup_controller.h"

namespace game {

namespace Keys = data::ProfileKeys;

namespace {

using engine::PlayerPrefs;

// These go back to zero on a win and on a normal restart alike; see SaveCounters.
constexpr const char* kRunCounters[] = {Keys::ReviveCount, Keys::BoostCount, Keys::FlashCount,
                                        Keys::ReviveUseCount, Keys::ADReviveUseCount};

// Reads a tuning number: entry is the row of vardata, and the value sits in the column headed
// "NULL".
int Var(int entry) {
    return data::Config::Instance().vardata().getInt(entry, "NULL");
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text)
        text->text = value;
}

void ShowTextObject(const engine::Ref<engine::Text>& text, bool shown) {
    if (text)
        text->gameObject().SetActive(shown);
}

void ReloadScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

// A bonus level is over, won or lost: the next load plays the level table again.
void ClearPendingReward() {
    // The static survives a scene load and the saved copy survives the process, so both have to be
    // reset together.
    mc::nextRewards = -1;
    PlayerPrefs::SetInt(Keys::pendingRewards, -1);
}

}  // namespace

// Each part is cut to whole seconds before adding, so 10.9 and 5.8 give 15, not 16. The clamp
// covers a device clock set back during the run, which would make the difference negative.
int mc::PlaySeconds() {
    const double since = (engine::DateTime::Now() - startTime).TotalSeconds();
    const int seconds = int(std::trunc(since)) + int(std::trunc(_durTime));
    return std::max(0, seconds);
}

// Writes zeros rather than current values. A win passes true; a restart passes false, so fails and
// pumpkins keep adding up over repeated tries at a level.
void mc::SaveCounters(bool withFailAndPumpkins) {
    for (const char* key : kRunCounters)
        PlayerPrefs::SetInt(key, 0);
    if (withFailAndPumpkins) {
        PlayerPrefs::SetInt(Keys::FailCount, 0);
        PlayerPrefs::SetInt(Keys::GotPumpinCount, 0);
    }
}

// Hell stages take a separate path throughout: they count no fail, keep a percentage as their
// best, and offer no revive.
void mc::Fail() {
    const bool hellMode = Base::GameMode != 0;
    ToDracula();
    if (!hellMode)
        PlayerPrefs::SetInt(Keys::FailCount, PlayerPrefs::GetInt(Keys::FailCount, 0) + 1);
    stat = userstat::DEAD;
    meta::UI* ui = meta::UI::Instance();
    if (ui) {
        meta::SetShown(ui->InfoBox, false);
        meta::SetShown(ui->HelInfoBox, false);
    }
    isActive = false;
    scoreInRow = 0;
    // A kinematic body no longer falls, which holds the ball where it died until Revive switches
    // it back.
    if (engine::Rigidbody* rb = body())
        rb->SetIsKinematic(true);
    meta::SetShown(restartBTN, false);
    restartBTNTime = 1;
    if (death)
        death->Play();
    transform().SetLocalScale({2.3f, 1.7f, 2.3f});
    // RestartTask raises and saves this count, so the rating prompt below comes only on a death in
    // exactly the 5th, 25th, 100th, 200th or 500th counted session.
    if (PlayerPrefs::HasKey(Keys::sessionsCount))
        sessionsCount = PlayerPrefs::GetInt(Keys::sessionsCount);
    if (ui && (sessionsCount == 5 || sessionsCount == 25 || sessionsCount == 100 ||
               sessionsCount == 200 || sessionsCount == 500))
        ui->StartRateUs();
    meta::SetShown(bestUI, false);
    int64_t best = PlayerPrefs::GetInt(Keys::bestScore, 0);
    const Base* base = Base::Instance();
    const int n = base ? int(base->platforms.size()) : 1;
    // Platform 7 of 21 gives 7 * 100 / 20 = 35, and the last index gives 100. With one platform or
    // none the result is 0, which also avoids dividing by zero.
    const int progress = n > 1 ? std::min(100, currentPlayformId * 100 / (n - 1)) : 0;
    ShowTextObject(newRecord, false);
    if (hellMode) {
        // A stage's best is its own percentage, not the normal levels' score.
        int stageBest = Base::getHellData(Base::GameMode);
        // Strictly less: matching the old best is no new record.
        if (stageBest < progress) {
            ShowTextObject(newRecord, true);
            Base::setHellData(Base::GameMode, progress);
            SetText(newRecord, Localized("NEW_RECORD") + "\n" + std::to_string(progress));
            stageBest = progress;
        }
        SetText(nowScore, std::to_string(progress) + "%");
        SetText(bestScore, std::to_string(stageBest) + "%");
        meta::SetShown(restartADBTN, false);
    } else {
        if (best < score) {
            ShowTextObject(newRecord, true);
            // The profile entry is an int, so the score passes through SaturatedInt for saving,
            // while the card prints it in full.
            PlayerPrefs::SetInt(Keys::bestScore, SaturatedInt(score));
            SetText(newRecord, Localized("NEW_RECORD") + "\n" + std::to_string(score));
            best = score;  // the card shows the new best beside the record
        }
        SetText(nowScore, std::to_string(score));
        SetText(bestScore, std::to_string(best));
        if (nextRewards != -1)
            ClearPendingReward();
        if (ui)
            ui->ShowRevive(n > 1 ? float(currentPlayformId) * 100.0f / float(n - 1) : 0.0f);
    }
    meta::SetShown(reviveBTN, !hellMode);
    if (animator)
        animator->Play("die");
    StartCoroutine(DeathBeat(lastContact_));
    // Banks the stretch that just ended. startTime stays as it was, so until Revive resets it the
    // elapsed time must not be added again; RunPlaySeconds checks for DEAD for that reason.
    _durTime += (engine::DateTime::Now() - startTime).TotalSeconds();
}

// Reverses what Fail did to the ball, then puts it back one platform higher up. Base gets the
// index after it has been stepped back.
void mc::Revive() {
    PlayerPrefs::SetInt(Keys::ReviveCount, PlayerPrefs::GetInt(Keys::ReviveCount, 0) + 1);
    if (meta::UI* ui = meta::UI::Instance())
        meta::SetShown(ui->InfoBox, true);
    if (skinEffectList.size() > 6 && skinEffectList[6])
        skinEffectList[6]->SetActive(true);
    transform().SetLocalScale({1.816f, 1.816f, 1.816f});
    isActive = true;
    if (engine::Rigidbody* rb = body())
        rb->SetIsKinematic(false);
    meta::SetShown(restartMenu, false);
    // At the first platform there is none above to fall back to.
    currentPlayformId = std::max(0, currentPlayformId - 1);
    // Ball and camera rise by the same 20 units, so the view keeps its distance to the ball.
    transform().Translate({0, 20, 0}, engine::Space::World);
    if (Base* base = Base::Instance())
        base->Revive(currentPlayformId);
    if (animator)
        animator->Play("stand");
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera"))
        camera->transform().Translate({0, 20, 0}, engine::Space::World);
    // A new stretch starts here, so the time spent on the result card is not counted as play.
    startTime = engine::DateTime::Now();
    stat = userstat::PLAYING;
}

void mc::Win() {
    meta::UI* ui = meta::UI::Instance();
    if (ui)
        meta::SetShown(ui->InfoBox, false);
    // Must be set before NextLevel can run, because NextLevel returns at once without it.
    NextProcess = true;
    ToDracula();
    if (openg)
        openg->Play();
    stat = userstat::EVENT;
    // Comes before isActive is cleared, as OnPlaySkinEffect restarts the "stand" animation only
    // while the ball is active.
    OnPlaySkinEffect(7);
    isActive = false;
    if (engine::Rigidbody* rb = body())
        rb->SetIsKinematic(true);
    // A hell stage is no bonus level: a bonus owed from before stays owed.
    if (Base::GameMode != 0) {
        StartCoroutine(NextLevel());
        return;
    }
    if (nextRewards != -1)
        ClearPendingReward();
    go2Next = true;
    // checkSkin has already granted the skin when the dialog opens. The answer decides only
    // whether UISetSkin is called for it; both answers go on to the next level.
    const int unlocked = checkSkin();
    if (unlocked < 0 || !ui) {
        StartCoroutine(NextLevel());
        return;
    }
    // The dialog can outlast the ball, so its callbacks hold a Ref and test it before calling
    // Next.
    engine::Ref<mc> self(this);
    ui->MessageBoxYes_No(
        Localized("GETSKIN"), "",
        [self, unlocked] {
            Base::UISetSkin(unlocked);
            if (self)
                self->Next();
            if (meta::UI* box = meta::UI::Instance())
                box->CloseMessageBox(0);
        },
        [self] {
            if (self)
                self->Next();
            if (meta::UI* box = meta::UI::Instance())
                box->CloseMessageBox(0);
        },
        unlocked + 1);
}

void mc::Next() {
    StartCoroutine(NextLevel());
}

// Saves the win first and then fills the finish menu. The flag is taken down before the first
// wait, so a second call, for instance from a repeated tap, cannot raise the level twice.
engine::Task mc::NextLevel() {
    if (!NextProcess)
        co_return;
    NextProcess = false;
    SaveCounters(true);
    co_await engine::WaitForSeconds{0.2f};
    const bool hellMode = Base::GameMode != 0;
    // Neither hell stages nor game type 2 move the level on.
    if (Base::gametype != 2 && !hellMode) {
        const int before = Base::currentLevel;
        Base::currentLevel = std::min(before + 1, Base::kMaxLevel);
        PlayerPrefs::SetInt(Keys::currentLevel, Base::currentLevel);
        const int rewardRows = data::Config::Instance().rewardsdata().length;
        // Every tenth level owes a bonus, cycling through the reward rows: with 3 rows, levels 10,
        // 20 and 30 give 1, 2 and 3, and level 40 gives 1 again. At kMaxLevel the level no longer
        // rises, so the bonus is not handed out again.
        if (Base::currentLevel > before && Base::currentLevel % 10 == 0 && rewardRows > 0) {
            nextRewards = (Base::currentLevel / 10 - 1) % rewardRows + 1;
            PlayerPrefs::SetInt(Keys::pendingRewards, nextRewards);
        }
    }
    // Read after the increment: winning at index 4 makes this 5, which is the number submitted and
    // shown as passed.
    const int level = Base::currentLevel;
    // The time has to be read before the two lines below clear it.
    const int seconds = PlaySeconds();
    startTime = engine::DateTime::Now();
    _durTime = 0;
    if (finishTimeText)
        finishTimeText->text = Localized("USETIME", std::to_string(seconds));
    // Hidden by default; ShowNextSkinProgress turns them on again if it finds a skin worth
    // showing, and a hell stage leaves them off.
    meta::SetShown(finishSkinIcon, false);
    ShowTextObject(finishSkinText, false);
    meta::SetShown(finishSkinBar, false);
    if (hellMode) {
        Base::setHellData(Base::GameMode, 100);
        SetText(finishLevelText, "THIS STAGE PASSED");
        meta::SetShown(finishMenu, true);
    } else {
        engine::Log::Info("Level completed");
        analytics::NetworkStatsSender::instance()->SubmitScoreAmount(level, SaturatedInt(score),
                                                                     true);
        prompts::RateUsPopupController::instance()->ShowReviewCheck(true, 0);
        SetText(finishLevelText, "Level " + std::to_string(level) + " passed");
        SetText(finishSpiritText, "+" + std::to_string(Var(data::Config::FinishGiveSpirit)));
        ShowNextSkinProgress(level);
        meta::SetShown(finishMenu, true);
        stat = userstat::WAITTING;
        Base::AddUserSprite(Var(data::Config::FinishGiveSpirit), true);
        if (meta::UI* ui = meta::UI::Instance())
            ui->updateDataCurrency();
    }
    meta::SetShown(finishSpirit, !hellMode);
    ShowTextObject(finishSpiritText, !hellMode);
    co_await engine::WaitForSeconds{1.5f};
}

// Advertises the first open, unowned skin in table order that still lacks something. Level is
// looked at first, then material, then cash; a row with none of these outstanding is skipped.
void mc::ShowNextSkinProgress(int level) {
    data::CSV& skins = data::Config::Instance().skindata();
    for (int row = 1; row <= skins.length; ++row) {
        const int id = skins.getInt(row, "skinid");
        // Ids outside 0 to 19 are dropped before the id is used as an index into skinMaterial.
        if (id < 0 || skins.getInt(row, "open") != 1 || Base::hasGotSkin(id) || id >= 20)
            continue;
        const int needLevel = skins.getInt(row, "level");
        const int needMaterial = skins.getInt(row, "material");
        const int collected = Base::skinMaterial[size_t(id)];
        const float cash = skins.getFloat(row, "cash");
        std::string text;
        float bar = 1;
        // With needLevel 12 at level 9 the text says 3 are left and the bar stands at 0.75. A cash
        // skin keeps the full bar set above.
        if (needLevel > 0 && level < needLevel) {
            text = Localized("LEFTBYLEVEL", std::to_string(needLevel - level));
            bar = float(level) / float(needLevel);
        } else if (needMaterial >= 1 && collected < needMaterial) {
            text = Localized("LEFTBYMATERIAL", std::to_string(needMaterial - collected));
            bar = float(collected) / float(needMaterial);
        } else if (cash > 0) {
            text = Localized("LEFTBYCASH", skins.getString(row, "cash"));
        } else {
            continue;
        }
        SetText(finishSkinText, text);
        if (finishSkinBarProcess)
            finishSkinBarProcess->fillAmount = bar;
        meta::UI* ui = meta::UI::Instance();
        // Icons sit one place after their skin id: skin 3 uses icons[4].
        if (finishSkinIcon && ui && size_t(id + 1) < ui->icons.size()) {
            if (auto* image = finishSkinIcon->GetComponent<engine::Image>())
                image->sprite = ui->icons[size_t(id + 1)];
        }
        meta::SetShown(finishSkinIcon, true);
        ShowTextObject(finishSkinText, true);
        meta::SetShown(finishSkinBar, true);
        return;
    }
}

// After a normal win NextLevel has already saved the new level, so a plain reload is enough. A
// hell stage goes through _Restart, which leaves that mode and, in that branch, does not look at
// the charge argument.
void mc::NextStage() {
    if (!Base::isNoAds)
        ads::AdNetworksManager::Current()->ShowInterstitial("");
    // A stage's continue has just asked for its interstitial: the restart asks for none.
    if (Base::GameMode != 0)
        _Restart(true);
    else
        ReloadScene();
}

// Unlike PlaySeconds this keeps fractions, and it stays fixed while the ball is dead.
double mc::RunPlaySeconds() {
    if (stat == userstat::DEAD)
        return _durTime;
    return _durTime + (engine::DateTime::Now() - startTime).TotalSeconds();
}

void mc::Restart(bool charge) {
    const int level = Base::currentLevel;
    // With ProtectLevel at 5, index 4 is still spared (5 < 5 fails) and index 5 is the first to
    // ask for an ad. The play time is read before _Restart, whose task clears it.
    if (RunPlaySeconds() > 3 && Var(data::Config::ProtectLevel) < level + 1 && !Base::isNoAds)
        ads::AdNetworksManager::Current()->ShowInterstitial("");
    _Restart(charge);
}

void mc::_Restart(bool charge) {
    engine::Log::Info("OOOOOOOOOOOT " + engine::SceneManager::GetActiveScene().name());
    // Leaving a hell stage returns to normal mode without spending spirit or touching the run
    // counters.
    if (Base::GameMode != 0) {
        stat = userstat::DEAD;
        Base::GameMode = 0;
    } else {
        SaveCounters(false);
        // With no spirit left the restart still goes ahead, just without a charge.
        if (charge && Base::currentSpirit > 0) {
            Base::currentSpirit -= Var(data::Config::EnterUseSpirit);
            setPrefs("spirit", Base::currentSpirit);
        }
    }
    StartCoroutine(RestartTask());
}

engine::Task mc::RestartTask() {
    stat = userstat::WAITTING;
    // The saved count wins over the member when there is one: a saved 4 becomes 5, and the next
    // death brings up the rating prompt.
    sessionsCount =
        (PlayerPrefs::HasKey(Keys::sessionsCount) ? PlayerPrefs::GetInt(Keys::sessionsCount)
                                                  : sessionsCount) +
        1;
    PlayerPrefs::SetInt(Keys::sessionsCount, sessionsCount);
    score = 0;
    _durTime = 0;
    co_await engine::WaitForSeconds{0.2f};
    ReloadScene();
}

// Grants at most one skin per call, the first in table order that meets one of its requirements,
// and returns its id or -1. A requirement of 0 counts as absent, not as met.
int mc::checkSkin() {
    data::CSV& skins = data::Config::Instance().skindata();
    const int level = Base::currentLevel;
    for (int row = 1; row <= skins.length; ++row) {
        const int id = skins.getInt(row, "skinid");
        if (id < 0 || id >= 20 || Base::hasGotSkin(id))
            continue;
        const int needLevel = skins.getInt(row, "level");
        const int needDepth = skins.getInt(row, "dig");
        const int needMaterial = skins.getInt(row, "material");
        // Win calls this before NextLevel raises currentLevel, so the + 1 counts the level just
        // beaten: index 9 satisfies a requirement of 10.
        if ((needLevel > 0 && level + 1 >= needLevel) ||
            (needDepth > 0 && Base::currentDepth >= needDepth) ||
            (needMaterial > 0 && Base::skinMaterial[size_t(id)] >= needMaterial)) {
            Base::SetSkinData(id, true);
            return id;
        }
    }
    return -1;
}

// BreakApart calls this once per layer in game type 2. A skin earned by depth is granted here
// without a dialog.
void mc::addDepth() {
    ++Base::currentDepth;
    PlayerPrefs::SetInt(Keys::currentDepth, Base::currentDepth);
    checkSkin();
}

void mc::UpdateObjects() {
    for (size_t i = 0; i < objects.size() && int(i) < currentObjectLevel; ++i)
        meta::SetShown(objects[i], true);
}

// Also used for spending, with a negative amount.
void mc::AddMoney(int money) {
    currency += money;
    PlayerPrefs::SetInt(Keys::currency, currency);
}

// currentObjectLevel is both the number of objects bought and the index of the next one. Once
// either list runs out there is nothing left to buy and the shop opens instead.
void mc::LevelUp() {
    if (currentObjectLevel >= int(currencyList.size()) ||
        currentObjectLevel >= int(objects.size())) {
        if (meta::UI* ui = meta::UI::Instance())
            ui->ShopClicked();
        return;
    }
    const int price = currencyList[size_t(currentObjectLevel)];
    if (currency < price)
        return;
    AddMoney(-price);
    ++currentObjectLevel;
    PlayerPrefs::SetInt(Keys::currentObjectLevel, currentObjectLevel);
    UpdateObjects();
    // The level has already gone up, so the object just bought is at one less.
    if (engine::GameObject* shown = objects[size_t(currentObjectLevel - 1)].get()) {
        if (auto* appear = shown->GetComponent<engine::Animator>())
            appear->Play("Base Layer.appear");
    }
}

// The cohort is written after DeleteAll, which would otherwise wipe it with the rest of the
// profile. k has to be a valid index into versionNames.
void mc::SwitchCohort(int k) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(Keys::QuorinSetting_Cohort, versionNames[size_t(k)]);
    ReloadScene();
}

}  // namespace game
