// Themes on the built tower: a theme's own platform, deadly-piece and pole materials on every
// piece (first platform included), smashes that repaint nothing under such a theme, and the
// decorations each level type strips from real platforms.
#include <gtest/gtest.h>

#include <string>

#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "meta/change_themes.h"
#include "meta/color_manager.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;
using Material = std::shared_ptr<engine::Material>;

// Builds towers under different themes and level types and compares the materials and decorations
// on the real pieces with what the theme or the colour set prescribes. Build loads a level with a
// fixed seed, the helpers walk the children of base().platforms, and Fresh must follow each case
// so the next one loads into an empty world and store. Materials are compared by pointer, so a
// piece passes only if it shares the very same material object.
class ThemedTower : public GameTest {
protected:
    void Build(int level) { StartPlayAt(level, 7); }
    void Fresh() {
        engine::World::Get().Reset();
        PlayerPrefs::UseMemoryStore();
    }
    static const meta::Theme& Chosen() { return *meta::ChangeThemes::m_chooseTheme(); }
    // Gives null for a piece without a renderer or without materials, so such a piece counts as
    // not wearing an expected material instead of causing a crash.
    static Material MaterialOf(const engine::Transform& piece) {
        const auto* renderer = piece.gameObject().GetComponent<engine::MeshRenderer>();
        return renderer && !renderer->sharedMaterials.empty() ? renderer->sharedMaterials[0]
                                                              : nullptr;
    }
    // Pieces of the platforms before the finish tagged `tag` whose material is not `expected`.
    int PiecesNotWearing(const std::string& tag, const Material& expected) const {
        int wrong = 0;
        const auto& platforms = base().platforms;
        // Writing k + 1 < size leaves out the finish platform and also holds for an empty list,
        // where size - 1 would wrap round to a huge unsigned number.
        for (size_t k = 0; k + 1 < platforms.size(); ++k) {
            for (engine::Transform* piece : platforms[k]->transform().children()) {
                if (piece->gameObject().CompareTag(tag) && MaterialOf(*piece) != expected)
                    ++wrong;
            }
        }
        return wrong;
    }
    // With activeOnly, decorations that are switched off but not yet destroyed are left out;
    // without it they still count.
    int WithTag(const std::string& tag, bool activeOnly = false) const {
        int count = 0;
        for (const auto& platform : base().platforms) {
            for (engine::Transform* child : platform->transform().children()) {
                const engine::GameObject& go = child->gameObject();
                count += go.CompareTag(tag) && (go.activeSelf() || !activeOnly);
            }
        }
        return count;
    }
};

TEST_F(ThemedTower, AThemesOwnMaterialsDressEveryPieceAndThePoleOtherwiseTheColourSetDoes) {
    struct Case {
        int level, theme;
        bool own;
    };
    // The theme is the level table's row, level + 1.
    const Case cases[] = {{2, 3, true}, {6, 7, true}, {0, 1, false}};
    // Levels 2 and 6 get themes with their own materials, level 0 one without, where the pieces
    // must wear the colour set's materials instead.
    for (const Case& c : cases) {
        Build(c.level);
        const meta::Theme& theme = Chosen();
        const meta::colorManager& colours = *ball().colorSchemen;
        ASSERT_EQ(theme.gameObject().name, "Theme" + std::to_string(c.theme));
        EXPECT_EQ(base().is_m_Panzi, c.own) << c.level;
        EXPECT_EQ(base().is_m_DiePanzi, c.own) << c.level;
        EXPECT_FALSE(base().is_x_Panzi);
        EXPECT_EQ(PiecesNotWearing("Untagged", c.own ? theme.m_Panzi : colours.platformRef), 0)
            << c.level;
        EXPECT_EQ(PiecesNotWearing("Fail", c.own ? theme.m_DiePanzi : colours.badassRef), 0)
            << c.level;
        for (engine::Transform* segment : base().mainBranch->transform().children())
            EXPECT_EQ(MaterialOf(*segment), theme.m_ClinderMat) << c.level;
        // One check for both directions: a theme with its own materials must have a pole material
        // other than the colour set's, and a theme without them must share it.
        EXPECT_NE(theme.m_ClinderMat == colours.baseCylinderRef, c.own) << c.level;
        Fresh();
    }
}

TEST_F(ThemedTower, ASmashRepaintsThePiecesOnlyUnderAThemeWithoutItsOwnPlatformMaterial) {
    for (const int level : {2, 0}) {
        Build(level);
        FreezeBall();
        const bool own = bool(Chosen().m_Panzi);
        engine::GameObject& next = *base().platforms[size_t(ball().currentPlayformId)];
        // The list is copied before the smash, so the check still covers the pieces that stood on
        // the platform, whatever the smash does to the hierarchy.
        std::vector<engine::Transform*> pieces = next.transform().children();
        ball().ForceDestroy(nullptr, false);
        for (engine::Transform* piece : pieces) {
            if (piece->gameObject().GetComponent<engine::MeshRenderer>()) {
                // The comparison works both ways: without an own platform material a piece must
                // now wear the ball's material, and with one it must not.
                EXPECT_EQ(MaterialOf(*piece) == ball().mcMat, !own)
                    << level << piece->gameObject().name;
            }
        }
        Fresh();
    }
}

TEST_F(ThemedTower, EachLevelTypeStripsItsDecorationsFromTheBuiltPlatforms) {
    struct Case {
        int type, walls, fences;
    };
    // Two platforms with a wall, one with a fence; the boss theme of types 1 and 2 strips none.
    const Case cases[] = {{0, 0, 0}, {1, 2, 0}, {2, 0, 1}};
    // The table is swapped before Build because the tower is made from it, and the case's type is
    // spliced into its only row. Type 0 strips both kinds of decoration, type 1 keeps the walls
    // and type 2 the fence.
    for (const Case& c : cases) {
        SwapTable(data::Config::Instance().basedata(),
                  "id,manual,type,color,boost,degree1,degree2,degree3,degree4,degree5,degree6,"
                  "degree7,degree8,degree9,degree10\n1,3:2:0#2:0:0#3:2:0," +
                      std::to_string(c.type) + ",0,0#0#0,2,0,0,0,0,0,0,0,0,0\n");
        Build(0);
        // Three platforms from the row plus the first and the finish.
        ASSERT_EQ(base().platforms.size(), 5u);
        // Right after the build the stripped decorations are only inactive, so just the active
        // ones are counted. One frame later the destruction has been carried out and the full
        // count must agree.
        EXPECT_EQ(WithTag("wall", true), c.walls) << "type " << c.type;
        EXPECT_EQ(WithTag("fence", true), c.fences) << "type " << c.type;
        Frames(1);
        EXPECT_EQ(WithTag("wall"), c.walls) << "the stripped ones are destroyed";
        EXPECT_EQ(WithTag("fence"), c.fences);
        Fresh();
    }
}

}  // namespace
}  // namespace spindrop::test
