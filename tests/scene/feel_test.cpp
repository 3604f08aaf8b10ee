// The feel of play: the death beat before the fail screen, the pass scores, the wallet
// labels following a pickup, the finish screen's tally.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text_mesh.h"
#include "game/new_add_core_text.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using game::Base;
using game::mc;
using game::userstat;

class Feel : public GameTest {
protected:
    void Play(int level) {
        StartPlayAt(level, 5);
        FreezeBall();
    }
    static std::string TextOf(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::Text>()->text;
    }
};

// The fail screen waits half a second of game time while the ball squashes and the killing
// piece flashes; the restart button's second and the play time start and stop around it,
// not inside it.
TEST_F(Feel, TheFailScreenWaitsHalfASecondAfterTheDeathInEitherMode) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "normal" : "hell");
        engine::World::Get().Reset();
        PlayerPrefs::DeleteAll();
        Base::GameMode = mode;
        Play(0);
        engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
        auto* renderer = piece->GetComponent<engine::MeshRenderer>();
        const auto own = renderer->sharedMaterial();
        piece->SetTag("Fail");
        Touch(*piece);
        ASSERT_EQ(mc::stat, userstat::DEAD);
        const double played = mc::_durTime;
        bool flashed = false;
        for (int frame = 1; frame <= 29; ++frame) {
            Frames(1);
            ASSERT_FALSE(ball().restartMenu->activeSelf()) << "frame " << frame;
            flashed = flashed || renderer->sharedMaterial() != own;
        }
        EXPECT_TRUE(flashed) << "the killing piece flashes";
        EXPECT_LT(ball().transform().localScale().y, 1.7f) << "the ball squashes flat";
        Frames(2);
        EXPECT_TRUE(ball().restartMenu->activeSelf());
        EXPECT_TRUE(ui().gameScence->activeSelf());
        EXPECT_EQ(renderer->sharedMaterial(), own) << "the piece looks itself again";
        EXPECT_FLOAT_EQ(ball().transform().localScale().y, 1.7f) << "the fail pose";
        EXPECT_EQ(mc::_durTime, played) << "the beat is no play time";
        Frames(55);
        EXPECT_FALSE(ball().restartBTN->activeSelf()) << "its second starts with the screen";
        Frames(10);
        EXPECT_TRUE(ball().restartBTN->activeSelf());
    }
}

// A revive during the beat plays on: the beat neither shows the fail screen nor squashes.
TEST_F(Feel, AReviveDuringTheBeatKeepsTheFailScreenHidden) {
    Play(0);
    engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
    piece->SetTag("Fail");
    Touch(*piece);
    Frames(5);
    ball().Revive();
    Frames(40);
    EXPECT_FALSE(ball().restartMenu->activeSelf());
    EXPECT_FLOAT_EQ(ball().transform().localScale().y, 1.816f);
}

// The pass scores read on a phone: one at a time, the newest with the streak's multiple,
// a line at least 24 dp (72 canvas units) tall on screen.
TEST_F(Feel, PassScoresShowOneAtATimeLargeWithTheStreak) {
    Play(0);
    Touch(*PieceOf(0, "Untagged"));
    for (int index = 0; index < 3; ++index) {
        DropBelow(index);
        Frames(1);
    }
    std::vector<engine::TextMesh*> shown;
    for (engine::TextMesh* text : engine::FindObjectsOfType<engine::TextMesh>()) {
        if (text->gameObject().name.starts_with("ScoreText"))
            shown.push_back(text);
    }
    ASSERT_EQ(shown.size(), 1u) << "none pile up";
    EXPECT_EQ(shown[0]->text, game::NewAddCoreText::PassText(2, 0));
    const auto& view = *engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    const engine::Transform& t = shown[0]->transform();
    const float line = float(shown[0]->fontSize) * shown[0]->characterSize / 10 * t.lossyScale().y;
    const float pixels =
        std::abs(view.WorldToScreenPoint(t.position() + engine::Vector3(0, line, 0)).y -
                 view.WorldToScreenPoint(t.position()).y);
    EXPECT_GE(pixels * 1080.0f / float(engine::Screen::width()), 72.0f);
}

// The wallet strips on the menu and the gift page follow a pickup at once.
TEST_F(Feel, ACoinPickupChangesTheWalletLabels) {
    PlayerPrefs::SetInt("currentCoin", 41);
    Play(0);
    const auto texts = [](const std::vector<engine::Ref<engine::Text>>& labels) {
        std::vector<std::string> all;
        for (const auto& label : labels)
            all.push_back(label->text);
        return all;
    };
    using Texts = std::vector<std::string>;
    ASSERT_EQ(ui().coinCounts.size(), 2u) << "the menu's and the gift page's";
    EXPECT_EQ(texts(ui().coinCounts), (Texts{"41", "41"}));
    for (const char* tag : {"coin", "crown"}) {
        engine::GameObject& holder = engine::GameObject::Create("Holder");
        engine::GameObject& trigger = engine::GameObject::Create("Trigger", &holder.transform());
        trigger.SetTag(tag);
        ball().OnTriggerEnter(trigger.AddComponent<engine::BoxCollider>());
    }
    EXPECT_EQ(texts(ui().coinCounts), (Texts{"42", "42"}));
    EXPECT_EQ(texts(ui().crownCounts), (Texts{"1", "1"}));
}

// The finish screen counts up what this level added: its score and its coins, not the
// totals carried in; the count-up holds nothing back.
TEST_F(Feel, TheFinishScreenCountsUpTheLevelsScoreAndCoins) {
    mc::score = 40;
    PlayerPrefs::SetInt("currentCoin", 7);
    Play(0);
    mc::score += 25;
    mc::setPrefs("coin", Base::currentCoin + 3);
    ASSERT_TRUE(WinToFinishScreen());
    EXPECT_NE(TextOf("finishScoreGain"), "+25") << "it counts up from zero";
    EXPECT_TRUE(engine::GameObject::Find("NextBTN")->GetComponent<engine::Button>()->interactable);
    Frames(40);
    EXPECT_EQ(TextOf("finishScoreGain"), "+25");
    EXPECT_EQ(TextOf("finishCoinGain"), "+3");
}

}  // namespace
}  // namespace spindrop::test
