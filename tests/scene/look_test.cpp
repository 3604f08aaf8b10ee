// The scene's colours: deadly pieces are red and stand apart from their platform in every
// colour set and theme, with a bright rim that does not need colour to read; on challenge
// levels every HUD text reads against what is behind it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/new_add_core_text.h"
#include "meta/color_manager.h"
#include "support/contrast.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::Color;
using Material = std::shared_ptr<engine::Material>;

Color ColourOf(const Material& m) {
    return m->GetColor("_Color");
}

// Reads the first material only. The object must have a MeshRenderer with at least one material,
// as neither is checked.
Color ColourOf(const engine::Transform& t) {
    return ColourOf(t.gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterials[0]);
}

// A translucent colour drawn over an opaque one.
Color Over(Color top, Color under) {
    // The top colour's alpha is its share of the result: white at alpha 0.25 over black gives 0.25
    // in each channel. The result has alpha 1, so it can serve as a solid background for a
    // contrast check.
    const auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

// Hue is an angle and red lies where it wraps, hence two ranges joined by "or": 355 and 10 pass,
// 20 does not. The saturation floor keeps out greys and pale pinks.
bool Red(Color c) {
    const float hue = Hue(c);
    return (hue >= 350 || hue <= 15) && Saturation(c) >= 0.7f;
}

// Texts from 24 dp (72 units) up need 3:1, smaller ones 4.5:1.
void ExpectReadable(const engine::Text& text, Color behind, const std::string& what) {
    // The size after fitting decides, not the one asked for: a text set at 80 but shrunk to 70
    // must meet 4.5:1.
    const float needed = text.FittedFontSize() >= 72 ? 3.0f : 4.5f;
    EXPECT_GE(Contrast(text.color, behind), needed)
        << text.gameObject().name << " over the " << what;
}

// The helpers read colours from the loaded scene, so a test must call LoadGame() or StartPlay()
// before using them.
class Look : public GameTest {
protected:
    // The screen size is static and outlives a test, so it is put back for the next one.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        GameTest::TearDown();
    }
    static meta::colorManager& Colours() {
        return *engine::FindObjectsOfType<meta::colorManager>().front();
    }
    // Both checks are needed: a red piece on a reddish platform passes the first and can still
    // fail the second.
    static void ExpectRedApart(Color deadly, Color platform, const std::string& where) {
        EXPECT_TRUE(Red(deadly)) << where << ": hue " << Hue(deadly) << ", saturation "
                                 << Saturation(deadly);
        EXPECT_GE(Contrast(deadly, platform), 3.0f) << where;
    }
    // Looks only at the direct children of each platform, and picks them by tag, not by colour.
    std::vector<engine::Transform*> DeadlyPieces() const {
        std::vector<engine::Transform*> pieces;
        for (const auto& platform : base().platforms) {
            for (engine::Transform* piece : platform->transform().children()) {
                if (piece->gameObject().CompareTag("Fail"))
                    pieces.push_back(piece);
            }
        }
        return pieces;
    }
};

TEST_F(Look, EverySetAndThemeHasARedDeadlyColourApartFromItsPlatform) {
    LoadGame();
    const meta::colorManager& colours = Colours();
    // The loop uses one index for both lists, so unequal lengths must stop the test here.
    ASSERT_EQ(colours.BadassRefList.size(), colours.platform.size());
    for (size_t k = 0; k < colours.platform.size(); ++k) {
        ExpectRedApart(ColourOf(colours.BadassRefList[k]), ColourOf(colours.platform[k]),
                       "set " + std::to_string(k));
    }
    // Counts the themes with a deadly colour of their own. Themes without one are skipped, and if
    // all were, the loop would pass without checking anything.
    int ownLooks = 0;
    for (const auto& theme : colours.themes->m_Themes) {
        if (!theme->m_DiePanzi)
            continue;
        ++ownLooks;
        ExpectRedApart(ColourOf(theme->m_DiePanzi), ColourOf(theme->m_Panzi),
                       "theme " + theme->gameObject().name);
    }
    EXPECT_GT(ownLooks, 0);
}

// The rim is a band on the piece's top along its outer edge, bright against the red, and at
// the phone's 540x960 at least 4 pixels across where a piece faces the camera.
TEST_F(Look, DeadlyPiecesCarryABrightRimWideEnoughToSee) {
    engine::Screen::SetSize(540, 960);
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    engine::PlayerPrefs::SetInt("currentLevel", 30);  // a tower with many deadly pieces
    StartPlay();
    FreezeBall();
    const std::vector<engine::Transform*> pieces = DeadlyPieces();
    // With no pieces the loop below would check nothing and leave the radii at their starting
    // values.
    ASSERT_FALSE(pieces.empty());
    // The starting values are reversed extremes, so the first vertex replaces both.
    float inner = 1e9f, outer = 0;
    for (engine::Transform* piece : pieces) {
        engine::Transform* band = piece->Find("EdgeBand");
        ASSERT_NE(band, nullptr) << piece->gameObject().name;
        EXPECT_GE(Contrast(ColourOf(*band), ColourOf(*piece)), 3.0f);
        EXPECT_GE(Luminance(ColourOf(*band)), 0.6f) << "a bright band";
        for (const engine::Vector3& v :
             band->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh->vertices()) {
            // Distance from the mesh's vertical axis, height ignored: x 3 and z 4 give 5. The
            // smallest and largest over all bands are its inner and outer edge.
            const float r = std::hypot(v.x, v.z);
            inner = std::min(inner, r);
            outer = std::max(outer, r);
        }
    }
    // Across the band at the front of the platform the ball lands on next.
    const float y = base().platforms[1]->transform().position().y;
    const engine::Camera& camera = *engine::Camera::main();
    // Both points lie straight in front of the axis, on the negative z side, at the platform's
    // height. Their distance on screen is the band's width in pixels as the camera shows it,
    // foreshortening included.
    const engine::Vector3 a = camera.WorldToScreenPoint({0, y, -inner});
    const engine::Vector3 b = camera.WorldToScreenPoint({0, y, -outer});
    EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 4.0f);
}

TEST_F(Look, EveryHudTextOfAChallengeLevelReadsOverTheSkyAndThePole) {
    engine::PlayerPrefs::SetInt("currentLevel", 9);  // level 10, a challenge
    LoadGame();
    Frames(2);
    const Color sky = ColourOf(Colours().backgroundRef);
    const Color pole = ColourOf(Colours().baseCylinderRef);
    // A hidden label would make the colour checks below meaningless.
    ASSERT_TRUE(ui().stageText->gameObject().activeInHierarchy());
    const auto* plate = engine::GameObject::Find("stagePlate")->GetComponent<engine::Image>();
    ASSERT_TRUE(plate->enabled()) << "the label's plate shows with it";
    // The plate is translucent, so the colour behind the label changes with what the plate covers.
    // It is blended with the sky and with the pole, and the label must read over both.
    ExpectReadable(*ui().stageText, Over(plate->color, sky), "plate over the sky");
    ExpectReadable(*ui().stageText, Over(plate->color, pole), "plate over the pole");
    // The daily panel is closed first, then play is started; the HUD texts are checked once the
    // game is running.
    Tap("7dayClose");
    Tap("PlayBTN");
    ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }));
    // These texts are held against the bare sky and pole, with no plate blended in.
    for (const engine::Text* text : {ball().scoreText.get(), ball().bestText.get()}) {
        ExpectReadable(*text, sky, "sky");
        ExpectReadable(*text, pole, "pole");
    }
    // The colour is taken from the template, so no score has to be made to float up first.
    const engine::Color floating =
        ball().m_newAddCoreText->textTemplate->GetComponent<engine::TextMesh>()->color;
    // A TextMesh cannot go through ExpectReadable(), which takes a Text, so the stricter 4.5:1
    // applies whatever its size.
    EXPECT_GE(Contrast(floating, sky), 4.5f) << "the floating scores over the sky";
    EXPECT_GE(Contrast(floating, pole), 4.5f) << "the floating scores over the pole";
    // Each badge number sits on its parent's Image, so that colour alone is its background, not
    // the sky or the pole.
    for (const engine::Text* badge : {ball().levelFrom.get(), ball().levelTo.get()}) {
        const auto* back = badge->transform().parent()->gameObject().GetComponent<engine::Image>();
        ExpectReadable(*badge, back->color, "badge");
    }
}

}  // namespace
}  // namespace spindrop::test
