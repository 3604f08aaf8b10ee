// The scene's effects and bounce marks on the real scene: each list filled, an effect lent
// and back once played, marks kept to 32 with the oldest reused, and a mark back as soon as
// its piece breaks away.
#include <gtest/gtest.h>

#include "engine/core/object_pool.h"
#include "engine/core/player_prefs.h"
#include "engine/render/particle_system.h"
#include "game/pooled_effects.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::ObjectPool;

// Checks on a loaded level that effects and bounce marks are borrowed from pools and returned, not
// created anew. ObjectPool::Of finds the pool by its original object, so the tests read the counts
// of the pools the game itself uses. An effect comes back when it has finished playing; a mark
// comes back when its piece is destroyed, or is taken over by a newer bounce once all are lent.
class PooledEffects : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        StartPlay();
        FreezeBall();
    }
    static ObjectPool& PoolOf(engine::GameObject& original) {
        return ObjectPool::Of(original, game::kEffectPoolSize);
    }
    int Objects() const { return int(engine::World::Get().objectCount()); }
};

TEST_F(PooledEffects, EveryListHasItsEffectsAndTheSceneryFollowsTheLevelType) {
    game::mc& b = ball();
    ASSERT_EQ(b.wScenceEffect.size(), 6u);
    // Slot 0 stays empty so that a pickup's number can serve directly as its index; the loop below
    // therefore starts at 1.
    EXPECT_FALSE(b.wScenceEffect[0]) << "no pickup 0";
    for (size_t k = 1; k < 6; ++k)
        EXPECT_NE(b.wScenceEffect[k]->GetComponent<engine::ParticleSystem>(), nullptr) << k;
    for (const auto* list : {&b.endScenceEffect, &b.frontScenceEffect, &b.randomScenceEffect})
        EXPECT_EQ(list->size(), 3u) << "one per level type";
    // Going from 2 to 0 also checks that the scenery of the earlier type is switched off, not just
    // that the new one is switched on.
    for (int type : {2, 0}) {
        game::Base::gametype = type;
        b.playFrontScenceEffect();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(b.frontScenceEffect[size_t(k)]->activeSelf(), k == type) << type;
    }
}

TEST_F(PooledEffects, AnEffectIsLentPlayedFromTheStartAndBackOnceItHasPlayed) {
    engine::GameObject& boost = *ball().wScenceEffect[1];
    ball().OnPlayScenceEffect(1);
    ObjectPool& pool = PoolOf(boost);
    ASSERT_EQ(pool.lentCount(), 1);
    // Counted while the copy is lent, so an equal count at the second play shows that nothing was
    // created for it.
    const int objects = Objects();
    Frames(2);
    // The lent copy is the last child of wEffM. The pointer is kept because the same copy must
    // emit again later.
    auto* copy = ball()
                     .wEffM->transform()
                     .children()
                     .back()
                     ->gameObject()
                     .GetComponent<engine::ParticleSystem>();
    EXPECT_GT(copy->particleCount(), 0);
    Frames(120);  // its longest particle lives 1.6 s
    EXPECT_EQ(pool.lentCount(), 0);
    EXPECT_EQ(pool.idleCount(), game::kEffectsMadeAtStart) << "made with the scene, all back";
    ball().OnPlayScenceEffect(1);
    Frames(1);
    EXPECT_EQ(Objects(), objects) << "the same copy again";
    EXPECT_GT(copy->particleCount(), 0) << "played from the start";
}

TEST_F(PooledEffects, MarksStayThirtyTwoTheOldestReusedAndComeBackWhenTheirPieceBreaks) {
    engine::GameObject& mark = *ball().skinEffectList[4];
    ObjectPool& marks = ObjectPool::Of(mark, game::kMaxDecals);
    EXPECT_EQ(marks.idleCount() + marks.lentCount(), game::kMaxDecals) << "made with the scene";
    engine::GameObject& piece = *PieceOf(1, "Untagged");
    // 40 bounces go eight past the limit of 32, so the oldest marks must be reused. Alternating
    // between two platforms leaves marks on both.
    for (int bounce = 0; bounce < 40; ++bounce) {
        Touch(*PieceOf(bounce % 2 == 0 ? 0 : 1, "Untagged"));
        Frames(1);
    }
    EXPECT_EQ(marks.lentCount(), game::kMaxDecals) << "no more made";
    EXPECT_EQ(marks.idleCount(), 0);
    // References are collected before the break because they turn false when their object is
    // destroyed, where raw pointers would dangle.
    std::vector<engine::Ref<engine::GameObject>> onPiece;
    for (engine::Transform* child : piece.transform().children()) {
        if (child->gameObject().name.rfind("BounceMark", 0) == 0)
            onPiece.emplace_back(&child->gameObject());
    }
    ASSERT_FALSE(onPiece.empty());
    const engine::Ref<engine::GameObject> pieceRef(&piece);
    ball().currentPlayformId = 1;
    ball().destroyCurrent();  // platform 1 breaks apart: hidden after a second, then destroyed
    Frames(240);
    EXPECT_FALSE(pieceRef);
    // Only the marks of the broken platform's piece return; those on platform 0 stay lent.
    EXPECT_EQ(marks.idleCount(), int(onPiece.size()));
    for (const auto& kept : onPiece)
        EXPECT_TRUE(kept && kept->transform().parent() == &marks.transform());
}

}  // namespace
}  // namespace spindrop::test
