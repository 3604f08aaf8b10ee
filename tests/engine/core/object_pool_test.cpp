// Lending clones of a template from a bounded pool: reuse, the oldest loan taken back when
// full, loans coming back when due, hidden or returned, and loans lost with their holder.
#include <gtest/gtest.h>

#include "engine/core/object_pool.h"
#include "engine/core/objects.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::GameObject;
using engine::ObjectPool;

// Counts its enables, so a test sees a reused clone start over.
class Enables : public engine::Component {
public:
    // Counts over the clone's whole life, across loans, so tests compare it with an earlier
    // reading.
    int count = 0;
    void OnEnable() override { ++count; }
};

// Gives each test a fresh template with a child and a scale of its own, so a lent clone can be
// checked for both.
class Pool : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        original_ = &MakeOriginal();
    }
    GameObject& original() const { return *original_; }
    // Counts every clone in existence, lent or idle. The template carries the marker too and is
    // skipped.
    int Clones() const {
        int clones = 0;
        for (auto* marker : engine::FindObjectsOfTypeAll<Enables>())
            clones += marker->gameObject().isTemplate() ? 0 : 1;
        return clones;
    }

private:
    GameObject* original_ = nullptr;
    static GameObject& MakeOriginal() {
        GameObject& go = GameObject::CreateTemplate("Spark");
        go.AddComponent<Enables>();
        go.transform().SetLocalScale({2, 2, 2});
        GameObject::Create("Glow", &go.transform());
        return go;
    }
};

TEST_F(Pool, OnePoolPerOriginalAndATakenCloneStandsWhereAsked) {
    ObjectPool& pool = ObjectPool::Of(original(), 4);
    // The capacity counts only when the pool is made: asking again with 9 returns the same pool,
    // still at 4.
    EXPECT_EQ(&ObjectPool::Of(original(), 9), &pool);
    EXPECT_EQ(pool.capacity(), 4);
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& item = pool.Take({1, 2, 3}, engine::Identity(), &parent.transform());
    EXPECT_TRUE(item.activeInHierarchy());
    EXPECT_EQ(item.transform().parent(), &parent.transform());
    // The position is in world space, so the parent at x = 10 does not shift it.
    EXPECT_TRUE(engine::SamePoint(item.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(engine::SamePoint(item.transform().localScale(), {2, 2, 2}));
    EXPECT_NE(item.transform().Find("Glow"), nullptr);
    EXPECT_EQ(pool.lentCount(), 1);
}

TEST_F(Pool, AReturnedCloneIsLentAgainAndAFullPoolReusesItsOldestLoan) {
    ObjectPool& pool = ObjectPool::Of(original(), 3);
    GameObject& first = pool.Take(nullptr);
    pool.Return(first);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(&pool.Take(nullptr), &first) << "an idle clone before a new one";
    GameObject& second = pool.Take(nullptr);
    pool.Take(nullptr);
    // Read while the clone is out on loan, to show that taking it back enables it once more.
    const int enablesBefore = first.GetComponent<Enables>()->count;
    EXPECT_EQ(&pool.Take(nullptr), &first) << "full: the oldest loan";
    // Lending the first clone again made it the newest loan, so the second is now the oldest.
    EXPECT_EQ(&pool.Take(nullptr), &second);
    EXPECT_EQ(first.GetComponent<Enables>()->count, enablesBefore + 1) << "starts over";
    EXPECT_EQ(Clones(), 3);
}

TEST_F(Pool, AFilledPoolLendsWithoutCloning) {
    ObjectPool& pool = ObjectPool::Of(original(), 3);
    pool.Take(nullptr);
    // One clone is already lent and the capacity is 3, so only two of the five asked for are made.
    pool.Fill(5);
    EXPECT_EQ(pool.idleCount(), 2) << "up to the capacity, the loan counted";
    EXPECT_EQ(Clones(), 3);
    pool.Take(nullptr);
    pool.Take(nullptr);
    EXPECT_EQ(pool.idleCount(), 0);
    EXPECT_EQ(Clones(), 3);
}

TEST_F(Pool, LoansComeBackWhenDueOrHiddenAndALostOneIsReplaced) {
    ObjectPool& pool = ObjectPool::Of(original(), 2);
    GameObject& holder = GameObject::Create("Piece");
    // One loan ends by time, the other has no limit and ends only with its holder.
    GameObject& timed = pool.Take(nullptr, 0.5f);
    GameObject& held = pool.Take({0, 0, 0}, engine::Identity(), &holder.transform());
    // Ten frames stay short of the 0.5 s and forty go past it, so the timed loan ends between the
    // two checks.
    Frames(10);
    EXPECT_EQ(pool.lentCount(), 2);
    Frames(30);
    EXPECT_EQ(pool.lentCount(), 1) << "the timed one is back";
    EXPECT_FALSE(timed.activeSelf());
    // The clone is not hidden itself; becoming inactive through its holder is enough to end the
    // loan.
    holder.SetActive(false);
    Frames(1);
    EXPECT_EQ(pool.idleCount(), 2) << "its holder was hidden";
    // Back under the pool, the clone no longer depends on what happens to its former holder.
    EXPECT_EQ(held.transform().parent(), &pool.transform());

    GameObject& doomed = GameObject::Create("Doomed");
    pool.Take(nullptr);
    // Both clones are out again, this one under an object that is about to be destroyed and takes
    // it along.
    pool.Take({0, 0, 0}, engine::Identity(), &doomed.transform());
    engine::Destroy(doomed);
    Frames(1);
    // The destroyed loan no longer fills a place, so a new clone is made and the other loan is
    // left alone.
    pool.Take(nullptr);
    EXPECT_EQ(pool.lentCount(), 2);
    EXPECT_EQ(Clones(), 2) << "the one destroyed with its holder replaced, no more";
}

TEST_F(Pool, APoolGoesWithItsSceneAndANewOneIsMadeAfter) {
    ObjectPool* pool = &ObjectPool::Of(original(), 2);
    pool->Take(nullptr);
    engine::Destroy(pool->gameObject());
    // Destroy waits for the end of the frame, so the old pool is gone only after this.
    Frames(1);
    // The template outlives its pool, so asking again makes a new pool for it with no loans.
    ObjectPool& fresh = ObjectPool::Of(original(), 2);
    EXPECT_EQ(fresh.lentCount(), 0);
    EXPECT_EQ(fresh.original(), &original());
}

}  // namespace
}  // namespace spindrop::test
