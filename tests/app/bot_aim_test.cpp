// The bot's gap reader keeps what it read of a platform from frame to frame: after any change
// a player can bring about, its answer is the one a fresh look gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "app/bot_aim.h"
#include "engine/core/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::GameObject;

// A ring piece centred on +Z, reaching 15 degrees either side.
std::shared_ptr<engine::Mesh> Wedge() {
    // Built on the first call and shared from then on, so every piece in both tests holds the same
    // mesh and differs only in its transform and state.
    static const auto mesh = [] {
        auto wedge = std::make_shared<engine::Mesh>("Wedge");
        // Dividing by kRadToDeg turns 15 degrees into radians; at radius 2 the outer corners lie
        // at x = ±0.52, z = 1.93.
        const float s = 2 * std::sin(15 / app::kRadToDeg), c = 2 * std::cos(15 / app::kRadToDeg);
        wedge->SetVertices({{0, 0, 0}, {-s, 0, c}, {s, 0, c}, {0, 1, 0}, {-s, 1, c}, {s, 1, c}});
        wedge->SetTriangles({0, 1, 2, 3, 5, 4, 0, 2, 5, 0, 5, 3});
        return wedge;
    }();
    return mesh;
}

class GapReaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tower = &GameObject::Create("Tower");
        platform = &Platform();
    }

public:
    // Public, like the members below, because the changes in the test reach them through a plain
    // GapReaderTest reference.
    GameObject& Platform() {
        GameObject& layer = GameObject::Create("Layer", &tower->transform());
        // Six pieces a sixth of the ring apart, one left out: the gap is around 300 degrees.
        for (float yaw : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f})
            Piece(layer, yaw);
        return layer;
    }

    GameObject& Piece(GameObject& layer, float yaw) {
        GameObject& piece = GameObject::Create("Piece", &layer.transform());
        piece.transform().SetLocalEulerAngles({0, yaw, 0});
        piece.AddComponent<engine::MeshFilter>().sharedMesh = Wedge();
        piece.AddComponent<engine::MeshCollider>().SetSharedMesh(Wedge());
        return piece;
    }

    GameObject& PieceAt(int index) const {
        return platform->transform().GetChild(index)->gameObject();
    }

    // A temporary reader has nothing kept from earlier frames, so its answer for the current
    // platform and flag is the reference.
    std::optional<float> Fresh() const {
        return app::GapReader().GapCentre(*platform, 0, deadlyLooksSafe);
    }

    GameObject* tower = nullptr;
    GameObject* platform = nullptr;
    bool deadlyLooksSafe = false;
};

struct Change {
    const char* what;
    std::function<void(GapReaderTest&)> apply;
};

TEST_F(GapReaderTest, AnswersAsAFreshLookAfterEachChange) {
    // The changes pile up on one fixture, so their order matters: each starts from the state the
    // one before left.
    const Change changes[] = {
        {"the tower turns",
         [](GapReaderTest& t) {
             // Only the tower's transform is touched; the layer and its pieces keep their local
             // angles.
             t.tower->transform().Rotate({0, 35, 0});
         }},
        {"a piece is hidden", [](GapReaderTest& t) { t.PieceAt(0).SetActive(false); }},
        {"a piece's collider goes off",
         [](GapReaderTest& t) {
             t.PieceAt(1).GetComponent<engine::MeshCollider>()->SetEnabled(false);
         }},
        {"a piece turns on the platform",
         [](GapReaderTest& t) {
             t.PieceAt(2).transform().SetLocalEulerAngles({0, 100, 0});
         }},
        {"a piece leaves and another joins",
         [](GapReaderTest& t) {
             // One piece out and one in leaves the number of children at five, so a count alone
             // would not show this change.
             t.PieceAt(3).transform().SetParent(nullptr);
             t.Piece(*t.platform, 300);
         }},
        {"a deadly piece is read as safe",
         [](GapReaderTest& t) {
             t.PieceAt(3).SetTag("Fail");
             t.deadlyLooksSafe = true;
         }},
        {"another platform comes under the ball",
         [](GapReaderTest& t) {
             // The old platform stays under the tower; the quarter turn keeps the new gap from
             // matching an earlier answer by chance.
             t.platform = &t.Platform();
             t.platform->transform().SetLocalEulerAngles({0, 90, 0});
         }},
    };
    app::GapReader kept;
    std::optional<float> before = kept.GapCentre(*platform, 0, deadlyLooksSafe);
    ASSERT_TRUE(before);
    // The neighbours at 240 and 360 degrees reach to 255 and 345, so the middle is 300; the other
    // openings are only 30 degrees wide.
    EXPECT_NEAR(*before, 300, 6);
    // Still frames read the same answer from what was kept.
    EXPECT_EQ(kept.GapCentre(*platform, 0, deadlyLooksSafe), before);
    for (const Change& change : changes) {
        change.apply(*this);
        const std::optional<float> now = kept.GapCentre(*platform, 0, deadlyLooksSafe);
        EXPECT_EQ(now, Fresh()) << change.what;
        // Without a real change of the gap, a reader that returned its old answer would pass the
        // check above.
        EXPECT_NE(now, before) << change.what << " changes the gap";
        before = now;
    }
}

TEST_F(GapReaderTest, AFullRingHasNoGapAndAnEmptyOneNone) {
    // With the five pieces already there this makes twelve, one every 30 degrees and each 30 wide,
    // so they close the circle edge to edge.
    for (float yaw : {30.0f, 90.0f, 150.0f, 210.0f, 270.0f, 300.0f, 330.0f})
        Piece(*platform, yaw);
    app::GapReader kept;
    EXPECT_FALSE(kept.GapCentre(*platform, 0, false));
    // The pieces stay children but are inactive, and the same reader must still give no value with
    // nothing left to bound a gap.
    for (engine::Transform* piece : platform->transform().children())
        piece->gameObject().SetActive(false);
    EXPECT_FALSE(kept.GapCentre(*platform, 0, false));
}

}  // namespace
}  // namespace spindrop::test
