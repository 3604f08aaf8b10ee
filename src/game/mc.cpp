/*
 * Drives the ball through a run. Update tunes the fall and counts the layers passed, contacts
 * decide between bounce, smash, death and win, and LateUpdate turns the flags they raise into
 * velocity. scoreInRow ties these together: it grows with each untouched layer passed, drops to
 * level + 1 on an ordinary landing, and sets the points, the trails, the pass sound's pitch and
 * whether a landing smashes. currentPlayformId is the index of the layer to be passed next.
 */
#include "game/mc.h"

#include <algorithm>

#include "data/profile_encoding.h"
#include "data/profile_keys.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "foundation/internal_util.h"
#include "game/base.h"
#include "game/localized.h"
#include "game/new_add_core_text.h"
#include "game/pooled_effects.h"
#include "meta/color_manager.h"
#include "meta/ui.h"
#include "platform/game_services.h"
#include "platform/service.h"

namespace game {

namespace Keys = data::ProfileKeys;

void mc::ResetStatics() {
    stat = statbak = userstat::WAITTING;
    score = 0;
    nextRewards = -1;
    go2Next = NextProcess = false;
    startTime = engine::DateTime();
    _durTime = 0;
}

// Looks the name up in a table and updates the value in memory and the saved one together, then
// refreshes the currency display. An unknown name changes no value but still causes the refresh.
void mc::setPrefs(const std::string& name, int value) {
    if (value < 0)
        return;
    // A row fills exactly one of `value` and `flag`; the null one tells the loop which kind it is.
    // A new row must keep to that.
    struct Slot {
        const char* name;
        const char* key;
        int* value;
        bool* flag;
    };
    const Slot slots[] = {
        {"coin", Keys::currentCoin, &Base::currentCoin, nullptr},
        {"crown", Keys::currentCrown, &Base::currentCrown, nullptr},
        {"diamond", Keys::currentDiamond, &Base::currentDiamond, nullptr},
        {"spirit", Keys::currentSpirit, &Base::currentSpirit, nullptr},
        {"revivemoney", Keys::revivemoney, &Base::currentReverseMoney, nullptr},
        {"currentTickets", Keys::currentTickets, &Base::currentTickets, nullptr},
        {"inifiteRevive", Keys::inifiteRevive, nullptr, &Base::isInifiteRevive},
        {"inifiteSpirite", Keys::inifiteSpirite, nullptr, &Base::isInifiteSpirite},
        {"NoAds", Keys::NoAds, nullptr, &Base::isNoAds},
    };
    for (const Slot& slot : slots) {
        if (name != slot.name)
            continue;
        if (slot.value)
            *slot.value = value;
        else
            *slot.flag = value != 0;
        engine::PlayerPrefs::SetInt(slot.key, value);
        if (name == "currentTickets") {
            meta::UI* ui = meta::UI::Instance();
            if (ui && ui->hellTickets)
                ui->hellTickets->text = "x" + std::to_string(value);
        }
    }
    if (meta::UI* ui = meta::UI::Instance())
        ui->updateDataCurrency();
}

void mc::Awake() {
    gameId = RelaxGameType::RELAX_GAME_NORMAL;
    if (wBatEffect)
        wBatEffect->Stop();
    if (wFireworks)
        wFireworks->Stop();
}

void mc::Start() {
    using engine::PlayerPrefs;
    const data::OwnedSkins skins =
        data::ProfileEncoding::ParseOwnedSkins(PlayerPrefs::GetString(Keys::strSkin));
    Base::strSkin = skins.text;
    // The saved choice is used only with the saved list; if the parser replaced the list, skin 0
    // is selected.
    Base::currentSkin = skins.replaced ? 0 : PlayerPrefs::GetInt(Keys::currentSkin, 0);
    const data::NumberList materials = data::ProfileEncoding::ParseNumberList(
        PlayerPrefs::GetString(Keys::strMaterial), Keys::strMaterial);
    if (materials.read == data::ListRead::Replaced) {
        Base::strMaterial = data::ProfileEncoding::ZeroList();
    } else {
        Base::skinMaterial = materials.values;
        Base::strMaterial = data::ProfileEncoding::FormatNumberList(materials.values);
    }
    currentObjectLevel = PlayerPrefs::GetInt(Keys::currentObjectLevel, 0);
    currency = PlayerPrefs::GetInt(Keys::currency, 0);
    UpdateObjects();
    FillEffectPools();
    // The pieces of the layers breaking apart gather there for a couple of seconds.
    if (wPlatforms)
        wPlatforms->transform().ReserveChildren(64);
    currentPlatform = nullptr;
    ShowBest(PlayerPrefs::GetInt(Keys::bestScore, 0));
    // Levels count from 0 but are shown from 1, so level 0 reads 1 to 2.
    if (levelFrom)
        levelFrom->text = std::to_string(Base::currentLevel + 1);
    if (levelTo)
        levelTo->text = std::to_string(Base::currentLevel + 2);
    auto& services = platform::Service<platform::IGameServices>::Get();
    if (!services.IsAuthenticated()) {
        // The callback captures nothing of the ball, so it may finish after this object is gone.
        services.Authenticate([](bool ok) {
            engine::Log::Info(std::string("Authentication finished: ") + (ok ? "True" : "False"));
        });
    }
}

void mc::ShowBest(int64_t best) {
    // Remembered even when there is no label, so Update calls this again only when the score grows
    // further, not every frame.
    bestShown_ = best;
    if (bestText)
        bestText->text = Localized("BEST_SCORE") + " " + std::to_string(best);
}

// Null before the scene's Base exists and once the index has run past the last layer, so callers
// must check.
engine::GameObject* mc::NextPlatform() const {
    const Base* base = Base::Instance();
    if (!base || currentPlayformId < 0 || currentPlayformId >= int(base->platforms.size()))
        return nullptr;
    return base->platforms[size_t(currentPlayformId)].get();
}

// Slot 6 of the effect list doubles as the shield's state: the ball is shielded exactly while that
// object is active.
bool mc::isShielded() const {
    return skinEffectList.size() > 6 && skinEffectList[6] && skinEffectList[6]->activeSelf();
}

float mc::BaseDrag() const {
    const Base* base = Base::Instance();
    const int last = base ? int(base->platforms.size()) - 1 : 0;
    // Progress down the level: layer 25 of 51 gives 25 / 50 = 0.5, so drags of 2.2 and 2.6 blend
    // to 2.4. With one layer or none it stays at the start drag.
    const float t = last > 0 ? std::clamp(float(currentPlayformId) / float(last), 0.0f, 1.0f) : 0;
    return engine::Mathf::Lerp(startDrag, finalDrag, t);
}

void mc::Update() {
    const float dt = engine::Time::deltaTime();
    const int level = Base::currentLevel;
    dropTime += dt;
    if (scoreNowText)
        scoreNowText->text = std::to_string(scoreNow);
    if (scoreText)
        scoreText->text = std::to_string(score);
    if (score > bestShown_)
        ShowBest(score);
    const Base* base = Base::Instance();
    const int n = base ? int(base->platforms.size()) : 0;
    if (Base::GameMode != 0) {
        meta::UI* ui = meta::UI::Instance();
        if (ui && ui->HELLCURRENTTEXT)
            ui->HELLCURRENTTEXT->text = std::to_string(currentPlayformId);
        if (ui && ui->HELLREMAINTEXT)
            ui->HELLREMAINTEXT->text = "REMAIN: " + std::to_string(n - 1 - currentPlayformId);
        // Percentage of the way down, saved only when it beats the stored one: layer 20 of 51
        // gives 2000 / 50 = 40. The n > 1 test also keeps the divisor from being zero.
        if (currentPlayformId > 0 && n > 1) {
            const int p = std::min(100, currentPlayformId * 100 / (n - 1));
            if (Base::getHellData(Base::GameMode) < p)
                Base::setHellData(Base::GameMode, p);
        }
    }
    if (engine::Rigidbody* rb = body()) {
        if (flashTime <= 0) {
            // Drag falls the longer the ball goes without a contact, so long drops speed up. From
            // a base of 2.2 it is 2.1 right after a contact and 0.52 from 1.98 s on.
            rb->SetDrag(BaseDrag() -
                        engine::Mathf::Lerp(0.1f, 1.68f, std::clamp(dropTime / 1.98f, 0.0f, 1.0f)));
        } else {
            // While the flash lasts the drag is left as it was set; the frame it runs out returns
            // to the plain base drag.
            flashTime -= dt;
            if (flashTime <= 0) {
                flashTime = 0;
                rb->SetDrag(BaseDrag());
            }
        }
    }
    // Passes are counted before the trails are chosen, so a trail shows in the same frame as the
    // pass that earned it.
    PassCheck(level, n);
    StreakVisuals(level);
    if (mat)
        mat->bounciness = scoreNow != 0 ? 0.9f : 0.0f;
}

// Counts a layer as passed once the ball's centre is below the layer's origin. At most one layer
// is counted per call, so a ball that drops past two in a frame has the second counted on the next
// Update.
void mc::PassCheck(int level, int n) {
    if (!isActive)
        return;
    if (currentPlayformId >= n) {
        if (n > 0 && !passBeyondLogged_) {
            engine::Log::Error("currentPlayformId " + std::to_string(currentPlayformId) +
                               " is past the last platform");
            // Update would otherwise log the same error every frame.
            passBeyondLogged_ = true;
        }
        return;
    }
    engine::GameObject* next = NextPlatform();
    if (!next || transform().position().y >= next->transform().position().y)
        return;
    const int step = level + 1;
    // Read before the break-apart below moves the platform's pieces away.
    const bool touchedThis = currentPlatform && currentPlatform->parent() == &next->transform();
    if (pass) {
        // Uses the row before this pass is added. Dividing by step makes the rise equal on all
        // levels: 1.2 for a row of one step, 1.6 for three.
        pass->pitch = 1.0f + 0.2f * float(scoreInRow) / float(step);
        pass->Play();
    }
    StartBreakApart(*next, false);
    if (meta::UI* ui = meta::UI::Instance())
        ui->Play();
    if (bestUI)
        bestUI->SetActive(false);
    const engine::Vector3 burstAt =
        touchedThis ? currentPlatform->position() : next->transform().position();
    if (psPickup && wEffS)
        PlayPooled(*psPickup, burstAt, engine::Euler({-90, 0, 0}), &wEffS->transform());
    ++currentPlayformId;
    // A layer that was landed on pays one step; an untouched one pays the row so far, which then
    // grows by a step. On level 2 (step 3) a landed layer pays 3, and the untouched ones after it
    // pay 3, 6 and 9.
    const int points = touchedThis ? step : scoreInRow;
    score += points;
    if (m_newAddCoreText)
        m_newAddCoreText->AddText(points);
    scoreInRow = touchedThis ? step : scoreInRow + step;
    if (animator) {
        const std::string& state = animator->currentStateName();
        if (state != "die" && state != "dash")
            animator->Play("dash");
    }
    // Forgets the piece landed on, so that the next landing counts as a new one and this layer's
    // touch cannot affect the next pass.
    currentPlatform = nullptr;
}

// Shows at most one of two trails. The large one uses the same limit as the smash in
// OnCollisionEnter, so outside a boost it tells the player that the next landing will break
// through; keep the two in step.
void mc::StreakVisuals(int level) {
    const bool shielded = isShielded();
    const bool flashing = flashTime > 0;
    auto effect = [this](size_t k) -> engine::GameObject* {
        return k < skinEffectList.size() ? skinEffectList[k].get() : nullptr;
    };
    // On level 0 the row is 1 after leaving a landed layer and gains 1 per untouched one: two more
    // reach 3 and show the small trail, a third reaches 4 and shows the large one. A boost shows
    // the large trail even while shielded or flashing.
    const bool large = (!shielded && !flashing && scoreInRow > 3 * level + 3) || isInBoost;
    if (engine::GameObject* trail = effect(3))
        trail->SetActive(large);
    if (!large) {
        if (colorSchemen)
            colorSchemen->HuiseOff();
        if (psGlow)
            psGlow->SetActive(false);
    }
    const bool small = !shielded && !flashing && !large && scoreInRow > 2 * (level + 1);
    if (engine::GameObject* trail = effect(2))
        trail->SetActive(small);
}

void mc::LateUpdate() {
    engine::Rigidbody* rb = body();
    // Setting the velocity outright makes every bounce equally strong, however fast the ball fell,
    // and clears sideways motion. If both flags are up, the start speed is written last and wins.
    if (setUpvelocity) {
        if (rb)
            rb->SetVelocity({0, bounceSpeed, 0});
        setUpvelocity = false;
    }
    if (setStartUp) {
        if (rb)
            rb->SetVelocity({0, startSpeed, 0});
        setStartUp = false;
    }
}

// The menu's ball bounces on behind the menus without a sound or a buzz: only a run in play
// makes them.
void mc::PlaySplash() {
    if (splash && isGameStarted)
        splash->Play();
}

// Decides what a contact does in two steps: first whether a Fail piece kills or is smashed, then
// how the ball lands. The second step runs after the first, not instead of it. The shield is read
// once near the top and dropped near the end, so it covers the whole of this contact.
void mc::OnCollisionEnter(engine::Collision& collision) {
    // A run already ended (dead or won) ignores further contacts of the same step, so two
    // finish pieces touched at once do not win twice.
    if (!isActive)
        return;
    engine::GameObject& piece = collision.gameObject;
    lastContact_ = &piece;
    engine::Transform* parent = piece.transform().parent();
    const int level = Base::currentLevel;
    // A smash needs a row strictly above this: on level 0 a row of 3 still dies on a Fail piece,
    // while 4 breaks it.
    const int threshold = 3 * level + 3;
    const std::string tag = piece.tag();
    dropTime = 0;
    ToDracula();
    const bool shielded = isShielded();
    // A shielded contact breaks the next layer whatever was touched, except the finish, which must
    // stay to be won.
    if (shielded && tag != "Finish") {
        if (engine::GameObject* next = NextPlatform())
            StartBreakApart(*next, true);
    }
    const bool smallTrail =
        skinEffectList.size() > 2 && skinEffectList[2] && skinEffectList[2]->activeSelf();
    if (tag == "Fail" && !shielded) {
        if (scoreInRow > threshold) {
            currentPlatform = &piece.transform();
            scoreInRow = level + 1;
            ForceDestroy(parent, true);
            BreakFeedback();
            OnPlaySkinEffect(1);
        } else {
            OnPlaySkinEffect(1);
            playScenceEndEffect();
            // In gametype 2 a fatal contact ends the run as a win.
            if (Base::gametype == 2)
                Win();
            else
                Fail();
        }
    }
    // After a smash above, the row is already down to level + 1, which can never exceed the
    // threshold, so the same piece is not broken twice and the ball goes on to a normal bounce.
    if (tag == "Finish") {
        Win();
        scoreInRow = 0;
    } else if (currentPlatform != &piece.transform()) {
        // First landing on this piece. Recording it is what lets PassCheck see the layer as
        // touched, and PlaceDecal needs it set as well.
        currentPlatform = &piece.transform();
        if (scoreInRow > threshold) {
            BreakFeedback();
            ForceDestroy(parent, true);
            scoreInRow = level + 1;
            OnPlaySkinEffect(1);
        } else {
            scoreInRow = level + 1;
            PlaceDecal();
            PlaySplash();
            // Only raises a flag; LateUpdate gives the ball its speed.
            setUpvelocity = true;
            OnPlaySkinEffect(smallTrail ? 1 : 0);
        }
    } else {
        OnPlaySkinEffect(smallTrail ? 1 : 0);
        scoreInRow = level + 1;
        PlaceDecal();
        setUpvelocity = true;
        // Landing again on the same piece just bounces while scoreNow is not 0; at 0 it ends the
        // run.
        if (scoreNow != 0) {
            PlaySplash();
        } else {
            playScenceEndEffect();
            if (Base::gametype == 2)
                Win();
            else
                Fail();
        }
    }
    if (psSplash)
        psSplash->Play();
    FlashDone();
    if (Base::vibrateOn == 1 && isGameStarted) {
        if (auto* device = foundation::InternalUtil::Instance())
            device->vibrate_start(20, 0, -1);
    }
    // One contact uses up the shield.
    if (skinEffectList.size() > 6 && skinEffectList[6])
        skinEffectList[6]->SetActive(false);
    // About one contact in five.
    if (engine::Random::Range(0, 100) < 20)
        playRandomScenceEffect();
}

// isGlass picks the response: 0 gives none, 1 and 2 add the effect and camera shake and each play
// their own sound.
void mc::BreakFeedback() {
    if (isGlass >= 1) {
        OnPlaySkinEffect(8);
        mcshark(3, 0.26f);
    }
    if (isGlass == 1 && gbreak)
        gbreak->Play();
    else if (isGlass == 2 && sbreak)
        sbreak->Play();
}

// Leaves a mark under the ball on the piece just landed on; does nothing without a current piece
// or a template in slot 4.
void mc::PlaceDecal() {
    if (!currentPlatform || skinEffectList.size() <= 4 || !skinEffectList[4])
        return;
    const engine::Vector3 ball = transform().position();
    // The height comes from the piece, not the ball, so the mark does not depend on how deep the
    // contact was: a piece at height 10 gets its mark at 11.5.
    engine::GameObject& decal =
        PlaceMark(*skinEffectList[4], {ball.x, currentPlatform->position().y + 1.5f, ball.z},
                  *currentPlatform);
    decal.transform().SetLocalScale({1.001f, 1.001f, 1.001f});
    // Laid on its back (its z up the piece), then the random turn about its own z.
    decal.transform().SetLocalEulerAngles({-90, 0, float(engine::Random::Range(-180, 180))});
}

}  // namespace game
