// The ball controller: tunes the ball's drag, gives it the bounce speed, watches passes
// and contacts (bounce, smash, death, finish), collects pickups and runs the outcomes of
// a run (fail, revive, win and the finish sequence).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/singleton_manager.h"

namespace meta {
class colorManager;
}

namespace game {

class NewAddCoreText;
class NewAddNanGuaReward;

enum class userstat { WAITTING = 0, PLAYING = 1, EVENT = 2, ADING = 3, DEAD = 4 };

enum class RelaxGameType {
    RELAX_GAME_NORMAL = 0,
    RELAX_GAME_WORLD = 1,
    RELAX_GAME_SHORT = 2,
    RELAX_GAME_ANIM = 3,
    RELAX_GAME_SHORT_BIG = 4,
    RELAX_GAME_COLOR = 5,
    RELAX_GAME_POWERUP = 6,
    RELAX_GAME_TYPE_MAX = 7,
};

class mc : public engine::Component, public SingletonManager<mc> {
    // The pause before the fail screen (death_beat.cpp).
    engine::Task DeathBeat(engine::Ref<engine::GameObject> killer);
    engine::Ref<engine::GameObject> lastContact_;  // the piece of the latest contact

public:
    // Statics that carry over from load to load.
    inline static userstat stat = userstat::WAITTING;
    inline static userstat statbak = userstat::WAITTING;
    inline static int64_t score = 0;     // 64 bits: high levels pass the int limit in one run
    inline static int nextRewards = -1;  // -1: the level table; else a reward-table row
    inline static bool go2Next = false;
    inline static bool NextProcess = false;
    inline static engine::DateTime startTime;
    inline static double _durTime = 0;  // seconds banked before the last death

    static void ResetStatics();
    // The only writer of the wallet keys; ignores negative values.
    static void setPrefs(const std::string& name, int value);

    inline static const std::array<const char*, 7> versionNames = {
        "Base",        "WorldBuilder", "ShorterLevels", "Animations", "ShorterLevelsBigger",
        "ColorChange", "Powerup"};
    RelaxGameType gameId = RelaxGameType::RELAX_GAME_NORMAL;

    // Ball physics and scoring.
    float dropTime = 0;
    float startDrag = 2.2f, finalDrag = 2.6f;  // scene-set
    float flashTime = 0;
    bool isInBoost = false;
    bool setUpvelocity = false;
    bool setStartUp = false;
    bool isActive = true;
    bool isGameStarted = false;
    int currentPlayformId = 0;
    engine::Ref<engine::Transform> currentPlatform;
    int scoreInRow = 1;
    int scoreNow = 3;
    int isGlass = 0;
    bool isBat = false;
    float bounceSpeed = 60.0f;  // upward speed after a bounce
    float startSpeed = 10.0f;   // upward speed when play starts
    std::shared_ptr<engine::PhysicMaterial> mat;
    std::shared_ptr<engine::Material> mcMat;
    std::vector<engine::Ref<engine::GameObject>> skinEffectList;
    engine::Ref<engine::ParticleSystem> psSplash, extraSplash;
    engine::Ref<engine::GameObject> psPickup;  // template
    engine::Ref<engine::GameObject> psFlash, psGlow;
    engine::Ref<engine::GameObject> wEffM, wEffS, wPlatforms;
    engine::Ref<engine::AudioSource> pass, splash, death, gold, diamond, crown, openg, gbreak,
        sbreak, fireworks;
    engine::Ref<engine::Text> scoreNowText, scoreText, levelFrom, levelTo, bestText;
    engine::Ref<engine::GameObject> bestUI;
    engine::Ref<engine::Animator> animator;
    engine::Ref<meta::colorManager> colorSchemen;
    engine::Ref<NewAddCoreText> m_newAddCoreText;
    engine::Ref<NewAddNanGuaReward> m_newAddNanGuaReward;
    engine::Ref<engine::ParticleSystem> wBatEffect, wFireworks;
    engine::Ref<engine::Image> progression;

    // Outcomes (scene references).
    engine::Ref<engine::GameObject> restartMenu, restartBTN, restartADBTN, reviveBTN;
    float restartBTNTime = 1;
    engine::Ref<engine::GameObject> psShatter;   // template: the ball's shards at a death
    std::shared_ptr<engine::Material> flashMat;  // the killing piece while it flashes
    engine::Ref<engine::Text> newRecord, nowScore, bestScore;
    engine::Ref<engine::GameObject> finishMenu;
    engine::Ref<engine::Text> finishLevelText, finishTimeText, finishSpiritText, finishSkinText;
    engine::Ref<engine::GameObject> finishSpirit, finishSkinIcon, finishSkinBar;
    engine::Ref<engine::Image> finishSkinBarProcess;
    int sessionsCount = 0;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<int> currencyList;
    int currentObjectLevel = 0;
    int currency = 0;

    // Effects (scene-set lists, by level type unless noted).
    std::vector<engine::Ref<engine::GameObject>> wScenceEffect;  // 1 boost … 5 crown
    std::vector<engine::Ref<engine::GameObject>> endScenceEffect, frontScenceEffect,
        backScenceEffect, randomScenceEffect;
    engine::Ref<engine::GameObject> picMoveTemplate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Ball (mc.cpp, mc_pickups.cpp).
    void Boost();
    void Flash();
    void FlashDone();
    void ForceDestroy(engine::Transform* platform, bool isBounce);
    void destroyCurrent();
    void pumpin();
    void getSkinMarerial(int id);
    void ToBatMan();
    void ToDracula();
    void StartBreakApart(engine::GameObject& layer, bool force);
    bool isShielded() const;
    float BaseDrag() const;

    // Outcomes (mc_outcomes.cpp).
    void Fail();
    void Revive();
    void Win();
    void Next();
    void NextStage();
    // `charge` false: the reload stamina regeneration asks for costs nothing.
    void Restart(bool charge = true);
    int checkSkin();
    void addDepth();
    void UpdateObjects();
    void AddMoney(int money);
    void LevelUp();
    // Whole seconds of play of this level (0 if the clock went back).
    static int PlaySeconds();
    // Seconds of this run's play, each span once: up to the death while the ball lies dead,
    // so the fail screen's time is not play.
    static double RunPlaySeconds();

    // Cohort switches.
    void StartBase() { SwitchCohort(0); }
    void StartWorld() { SwitchCohort(1); }
    void StartShort() { SwitchCohort(2); }
    void StartAnimations() { SwitchCohort(3); }

    // Effects (mc_effects.cpp).
    void mcshark(float level, float time);
    void OnPlaySkinEffect(int id, bool followBall = false);
    void OnPlayScenceEffect(int id, bool followBall = false);
    void playScenceEndEffect();
    void playFrontScenceEffect();
    void playBackScenceEffect();
    void playRandomScenceEffect();
    // Fills the pools of the effects play shows, before it starts.
    void FillEffectPools();
    void picMove(const std::string& strName);

private:
    void SwitchCohort(int k);
    void PassCheck(int level, int n);
    void StreakVisuals(int level);
    void BreakFeedback();
    void PlaceDecal();
    void PlaySplash();
    void CollectTrigger(engine::Collider& trigger);
    void ShowSkinTip(int id, int need, const char* icon);
    void PlayFireworks();
    void ShowNextSkinProgress(int level);
    void SaveCounters(bool withFailAndPumpkins);
    // The HUD's best: the saved best, or the running score once it passes it.
    void ShowBest(int64_t best);
    // The restart itself, after the interstitial question.
    void _Restart(bool charge);
    engine::GameObject* NextPlatform() const;
    engine::Rigidbody* body() const { return GetComponent<engine::Rigidbody>(); }
    engine::Task BreakApart(engine::Ref<engine::GameObject> layer, bool force);
    engine::Task BoostRun();
    engine::Task NextLevel();
    engine::Task RestartTask();

    bool passBeyondLogged_ = false;
    int64_t bestShown_ = 0;  // what bestText shows; written again only when it grows
};

}  // namespace game
