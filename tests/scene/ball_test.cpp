// The ball: passes and streaks, smashes through deadly pieces, the revive shield, boosts
// at the bottom, pumpkin draws and the wallet pickups.
#include <gtest/gtest.h>

#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/localized.h"
#include "meta/skins_list_info.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;

class Ball : public GameTest {
protected:
    void Play(int level) {
        StartPlayAt(level, 3);
        FreezeBall();
    }
    // Between platform `index` and the next: the next frame counts a pass of `index`.
    void PassPlatform(int index) {
        const float y = base().platforms[size_t(index)]->transform().position().y;
        engine::Vector3 at = ball().transform().position();
        at.y = y - 6.0f;
        ball().transform().SetPosition(at);
        Frames(1);
    }
    int N() const { return int(base().platforms.size()); }
};

// Behind the menu the ball keeps bouncing, silent and still; a run in play splashes and buzzes.
TEST_F(Ball, TheMenusBallBouncesWithoutASplashOrABuzzUntilARunStarts) {
    PlayerPrefs::SetInt("currentSpirit", 10);
    PlayerPrefs::SetInt("vibrateOn", 1);
    LoadGame();
    ASSERT_FALSE(ball().isGameStarted);
    log.Clear();
    int splashes = 0, rises = 0;
    float lastY = ball().transform().position().y;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        splashes += ball().splash->isPlaying();
        const float y = ball().transform().position().y;
        rises += y > lastY + 0.01f;
        lastY = y;
    }
    EXPECT_GT(rises, 0) << "the menu's ball bounces";
    EXPECT_EQ(splashes, 0);
    EXPECT_FALSE(log.Contains("Vibrator: 20 ms"));
    Play(0);
    ASSERT_TRUE(ball().isGameStarted);
    log.Clear();
    Touch(*PieceOf(0, "Untagged"));
    EXPECT_TRUE(ball().splash->isPlaying());
    EXPECT_TRUE(log.Contains("Vibrator: 20 ms"));
}

TEST_F(Ball, StreaksGrowByLevelPlusOneAndTheFourthContactSmashesEvenADeadlyPiece) {
    struct Case {
        int level, streak, score;
    };
    // Touch platform 0, pass it, then three passes without a contact.
    const Case cases[] = {{0, 4, 1 + 1 + 2 + 3}, {2, 12, 3 + 3 + 6 + 9}};
    for (const Case& c : cases) {
        Play(c.level);
        Touch(*PieceOf(0, "Untagged"));
        EXPECT_EQ(ball().scoreInRow, c.level + 1);
        for (int p = 0; p < 4; ++p)
            PassPlatform(p);
        EXPECT_EQ(ball().scoreInRow, c.streak) << c.level;
        EXPECT_EQ(mc::score, c.score) << c.level;
        engine::GameObject* deadly = PieceOf(4, "Fail");
        if (!deadly)
            deadly = PieceOf(4, "Untagged");
        deadly->SetTag("Fail");
        Touch(*deadly);
        EXPECT_EQ(mc::stat, game::userstat::PLAYING) << c.level;
        EXPECT_EQ(mc::score, c.score + c.level + 1) << "a smashed deadly piece scores L + 1";
        EXPECT_EQ(ball().currentPlayformId, 5);
        EXPECT_EQ(Base::forceCount, 1);
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

TEST_F(Ball, FallingThroughATouchedPlatformScoresLevelPlusOneAndResetsTheStreak) {
    Play(3);
    Touch(*PieceOf(0, "Untagged"));
    ball().scoreInRow = 12;  // a streak, but no smash yet (threshold 12)
    PassPlatform(0);
    EXPECT_EQ(mc::score, 4);
    EXPECT_EQ(ball().scoreInRow, 4);
}

TEST_F(Ball, TheReviveShieldBreaksTheNextPlatformAndIgnoresADeadlyPiece) {
    Play(0);
    PassPlatform(0);
    engine::GameObject* deadly = PieceOf(1, "Untagged");
    deadly->SetTag("Fail");
    Touch(*deadly);
    ASSERT_EQ(mc::stat, game::userstat::DEAD);
    ball().Revive();
    ASSERT_TRUE(ball().isShielded());
    FreezeBall();
    PassPlatform(0);  // lifted 20 up, it falls past the broken platform above again
    ASSERT_EQ(ball().currentPlayformId, 1);
    Touch(*PieceOf(1, "Fail"));
    EXPECT_EQ(mc::stat, game::userstat::PLAYING);
    EXPECT_FALSE(ball().isShielded()) << "the shield is used up";
    Frames(80);
    EXPECT_FALSE(base().platforms[1]->activeSelf()) << "the platform broke apart";
}

TEST_F(Ball, ABoostNearTheBottomStopsAtTheLastPlatform) {
    Play(0);
    ball().currentPlayformId = N() - 3;
    ball().Boost();
    Frames(60);
    EXPECT_EQ(ball().currentPlayformId, N() - 1);
    EXPECT_FALSE(ball().isInBoost);
    EXPECT_EQ(PlayerPrefs::GetInt("BoostCount"), 1);
}

TEST_F(Ball, ABoostCollectedByASmashSkipsNoPlatform) {
    Play(0);
    ball().currentPlayformId = 1;
    base().PlacePickup(*base().boost, *base().platforms[1], 0);
    // The pickup sits where the smash collects it: on the platform being broken.
    ball().ForceDestroy(nullptr, true);
    Frames(150);
    EXPECT_EQ(ball().currentPlayformId, 7);  // the smash, then the boost's five
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE(base().platforms[size_t(i)]->activeSelf()) << i;
    EXPECT_TRUE(base().platforms[7]->activeSelf());
}

// The pieces of a broken layer fly out along their own facing and fall, in world terms
// whatever the turn of the tower and the pose of what holds them; a second on they are gone.
TEST_F(Ball, ABrokenLayersPiecesFlyOutAlongTheirFacingAndFall) {
    Play(0);
    base().currentAngle = 70;
    Frames(1);
    ball().wPlatforms->transform().SetPositionAndRotation({3, -2, 1}, engine::Euler({0, 40, 0}));
    ball().wPlatforms->transform().SetLocalScale({2, 2, 2});
    ball().currentPlayformId = 2;
    engine::GameObject& platform = *base().platforms[2];
    std::vector<engine::Transform*> pieces;
    for (engine::Transform* piece : platform.transform().children()) {
        if (piece->gameObject().GetComponent<engine::MeshFilter>())
            pieces.push_back(piece);
    }
    ASSERT_FALSE(pieces.empty());
    ball().ForceDestroy(nullptr, false);
    std::vector<engine::Vector3> at, facing;
    for (engine::Transform* piece : pieces) {
        at.push_back(piece->position());
        facing.push_back(piece->forward());
    }
    Frames(1);
    const float step = kFrame * 100;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const engine::Vector3 moved = pieces[i]->position() - at[i];
        EXPECT_NEAR(moved.x, facing[i].x * step, 1e-3f) << i;
        EXPECT_NEAR(moved.z, facing[i].z * step, 1e-3f) << i;
        EXPECT_LT(moved.y, 0.0f) << i;
    }
    Frames(60);
    for (engine::Transform* piece : pieces)
        EXPECT_FALSE(piece->gameObject().activeSelf());
}

TEST_F(Ball, ASmashRepaintsThePlatformButNotItsPickups) {
    Play(0);
    ball().currentPlayformId = 2;
    engine::GameObject& platform = *base().platforms[2];
    base().PlacePickup(*base().boost, platform, 0);
    base().PlacePickup(*base().flash, platform, 90);
    base().PlacePickup(*base().pumpin, platform, 180);
    ASSERT_TRUE(ball().mcMat);
    // The break-apart moves the pieces away at once: they are listed before.
    const std::vector<engine::Transform*> pieces = platform.transform().children();
    ball().ForceDestroy(nullptr, false);
    int repainted = 0, pickups = 0;
    for (engine::Transform* piece : pieces) {
        auto* renderer = piece->gameObject().GetComponent<engine::MeshRenderer>();
        if (!renderer)
            continue;
        const bool painted = renderer->sharedMaterials ==
                             std::vector<std::shared_ptr<engine::Material>>{ball().mcMat};
        if (piece->CompareTag("boost") || piece->CompareTag("flash") ||
            piece->CompareTag("pumpin")) {
            ++pickups;
            EXPECT_FALSE(painted) << piece->tag();
        } else {
            repainted += painted;
        }
    }
    EXPECT_EQ(pickups, 3);
    EXPECT_GT(repainted, 0);
}

// Whatever its random turn, a bounce mark lies flat on the piece, under the ball.
TEST_F(Ball, BounceMarksLieFlatOnThePieceUnderTheBall) {
    Play(0);
    engine::GameObject& piece = *PieceOf(0, "Untagged");
    const engine::Vector3 ballAt = ball().transform().position();
    for (int bounce = 0; bounce < 8; ++bounce) {
        ball().currentPlatform = nullptr;  // each contact a first one, so each leaves a mark
        Touch(piece);
        engine::Transform* mark = piece.transform().GetChild(piece.transform().childCount() - 1);
        ASSERT_EQ(mark->gameObject().name.rfind("BounceMark", 0), 0u) << mark->gameObject().name;
        ASSERT_EQ(mark->childCount(), 1);
        const engine::Transform& disc = *mark->GetChild(0);
        const engine::Vector3 axis = disc.TransformDirection({0, 1, 0});
        EXPECT_NEAR(axis.y, 1.0f, 1e-4f) << "turn " << mark->localEulerAngles().z;
        EXPECT_NEAR(disc.position().y, piece.transform().position().y + 0.02f,
                    0.005f);  // the mark is scaled by 1.001
        EXPECT_NEAR(disc.position().x, ballAt.x, 1e-3f);
        EXPECT_NEAR(disc.position().z, ballAt.z, 1e-3f);
        Frames(1);
    }
}

// A boost turns the bat skin (7) into its bat form until the next contact; other skins keep
// their look.
TEST_F(Ball, ABoostGivesTheWornBatSkinItsBatFormUntilTheNextContact) {
    for (const int skin : {7, 0}) {
        PlayerPrefs::SetString("strSkin", "10000001000000000000");
        PlayerPrefs::SetInt("currentSkin", skin);
        Play(0);
        auto& info = *engine::GameObject::Find("SkinsList")->GetComponent<meta::SkinsListInfo>();
        const engine::Ref<engine::GameObject> batSkin = info.Skins[7];
        ASSERT_EQ(meta::UI::IsShown(batSkin), skin == 7);
        ball().Boost();
        EXPECT_EQ(ball().isBat, skin == 7) << skin;
        EXPECT_EQ(meta::UI::IsShown(info.Batman), skin == 7) << skin;
        EXPECT_FALSE(meta::UI::IsShown(batSkin)) << skin;
        Touch(*PieceOf(N() - 2, "Untagged"));  // the boost breaks the first ones at once
        EXPECT_FALSE(ball().isBat);
        EXPECT_FALSE(meta::UI::IsShown(info.Batman));
        EXPECT_EQ(meta::UI::IsShown(batSkin), skin == 7) << skin;
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
}

TEST_F(Ball, PumpkinDrawsFollowTheRunningSumOfRates) {
    SwapTable(data::Config::Instance().pumpindata(),
              "reward,rate\nfireworks,0\nboost,1\nflash,1\n");
    Play(0);
    int boosts = 0, fireworks = 0;
    for (int draw = 0; draw < 40; ++draw) {
        const int before = PlayerPrefs::GetInt("BoostCount");
        ball().pumpin();
        Frames(1);
        PlayerPrefs::GetInt("BoostCount") > before ? ++boosts : ++fireworks;
        EXPECT_EQ(PlayerPrefs::GetInt("FlashCount"), 0) << "row 3 is never drawn";
    }
    EXPECT_GT(boosts, 0);
    EXPECT_GT(fireworks, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GotPumpinCount"), 40);
}

TEST_F(Ball, WalletPickupsGoThroughTheSavedKeys) {
    Play(0);
    struct Case {
        const char *tag, *key;
    };
    for (const Case& c : {Case{"coin", "currentCoin"}, Case{"crown", "currentCrown"},
                          Case{"diamond", "currentDiamond"}}) {
        engine::GameObject& holder = engine::GameObject::Create("Holder");
        engine::GameObject& trigger = engine::GameObject::Create("Trigger", &holder.transform());
        trigger.SetTag(c.tag);
        auto& box = trigger.AddComponent<engine::BoxCollider>();
        ball().OnTriggerEnter(box);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 1) << c.tag;
        EXPECT_FALSE(holder.activeSelf()) << c.tag;
    }
}

// Every skin looks like itself: the nineteen with pictures differ pairwise (by more than
// a shade), and the classic one wears the scheme's plain colour.
TEST_F(Ball, EachSkinWearsAPictureOfItsOwn) {
    Play(0);
    const auto* list = engine::FindObjectOfType<meta::SkinsListInfo>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Skins.size(), 20u);
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    for (const auto& skin : list->Skins) {
        const auto& material = skin->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        pictures.push_back(material->mainTexture);
    }
    EXPECT_EQ(pictures[0], nullptr);
    const auto meanDifference = [](const engine::Texture2D& a, const engine::Texture2D& b) {
        double sum = 0;
        for (size_t i = 0; i < a.pixels().size(); ++i)
            sum += std::abs(int(a.pixels()[i]) - int(b.pixels()[i]));
        return sum / double(a.pixels().size());
    };
    for (size_t a = 1; a < pictures.size(); ++a) {
        ASSERT_NE(pictures[a], nullptr) << "skin " << a;
        for (size_t b = 1; b < a; ++b) {
            ASSERT_EQ(pictures[a]->pixels().size(), pictures[b]->pixels().size());
            EXPECT_GT(meanDifference(*pictures[a], *pictures[b]), 12.0) << a << " and " << b;
        }
    }
}

// The HUD's best is never below the running score, but the saved best waits for the run
// to end.
TEST_F(Ball, TheHudsBestFollowsTheScoreOnceItPassesTheSavedBest) {
    for (const int saved : {0, 100000}) {
        PlayerPrefs::SetInt("bestScore", saved);
        Play(0);
        for (int i = 0; i < 3; ++i)
            PassPlatform(i);
        Frames(1);  // the HUD shows a frame's passes in the next
        ASSERT_GT(mc::score, 0);
        const int64_t shown = std::max<int64_t>(saved, mc::score);
        EXPECT_EQ(ball().bestText->text,
                  game::Localized("BEST_SCORE") + " " + std::to_string(shown));
        EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), saved);
    }
}

}  // namespace
}  // namespace spindrop::test
