/*
 * Builds the scene's materials and the "colorScheme" object that recolours them. MakeLook creates
 * one starting set of materials from the first colour set. BuildColorScheme then hands those same
 * materials to the colour manager as its references, next to lists holding one material per colour
 * set. The chooser it fills also carries the themes, some of which bring materials of their own.
 * MakeLook has to run first, since the scheme takes its materials from the finished Look.
 */
#include "scene/look.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "meta/change_themes.h"
#include "meta/theme.h"

namespace scene {
namespace {

using engine::Color;

// The rows of kSets are filled by position, so this field order is also the order of the five
// colours in each row. Swapping two fields would still compile and would quietly exchange, say,
// pole and ball colours in all ten sets.
struct ColourSet {
    Color platform, deadly, pole, ball, background;
};

// Ten bright sets over a pale background. Deadly pieces are a red that stands apart from
// its platform by brightness too (3:1), so it reads without telling hues apart.
constexpr std::array<ColourSet, meta::colorManager::kSchemes> kSets = {{
    {{0.22f, 0.62f, 0.98f, 1},
     {0.56f, 0.03f, 0.05f, 1},
     {0.95f, 0.93f, 0.88f, 1},
     {1.0f, 0.84f, 0.2f, 1},
     {0.93f, 0.91f, 0.99f, 1}},
    {{0.3f, 0.85f, 0.55f, 1},
     {0.78f, 0.04f, 0.07f, 1},
     {0.98f, 0.95f, 0.85f, 1},
     {1.0f, 0.45f, 0.3f, 1},
     {0.9f, 0.97f, 0.95f, 1}},
    {{0.98f, 0.62f, 0.22f, 1},
     {0.7f, 0.04f, 0.06f, 1},
     {0.95f, 0.9f, 0.95f, 1},
     {0.3f, 0.7f, 1.0f, 1},
     {0.99f, 0.94f, 0.88f, 1}},
    {{0.75f, 0.45f, 0.95f, 1},
     {0.53f, 0.03f, 0.05f, 1},
     {0.92f, 0.92f, 0.98f, 1},
     {0.35f, 0.95f, 0.7f, 1},
     {0.95f, 0.92f, 0.99f, 1}},
    {{0.98f, 0.4f, 0.6f, 1},
     {0.56f, 0.03f, 0.05f, 1},
     {1.0f, 0.95f, 0.9f, 1},
     {1.0f, 0.9f, 0.35f, 1},
     {0.99f, 0.91f, 0.94f, 1}},
    {{0.2f, 0.8f, 0.85f, 1},
     {0.74f, 0.04f, 0.07f, 1},
     {0.9f, 0.97f, 0.97f, 1},
     {0.98f, 0.55f, 0.75f, 1},
     {0.89f, 0.96f, 0.99f, 1}},
    {{0.95f, 0.82f, 0.25f, 1},
     {0.86f, 0.05f, 0.08f, 1},
     {0.25f, 0.22f, 0.3f, 1},
     {0.3f, 0.45f, 1.0f, 1},
     {0.98f, 0.97f, 0.88f, 1}},
    {{0.45f, 0.6f, 1.0f, 1},
     {0.58f, 0.03f, 0.05f, 1},
     {0.95f, 0.95f, 1.0f, 1},
     {0.98f, 0.98f, 0.98f, 1},
     {0.91f, 0.93f, 0.99f, 1}},
    {{0.55f, 0.9f, 0.3f, 1},
     {0.84f, 0.04f, 0.07f, 1},
     {0.98f, 0.96f, 0.9f, 1},
     {0.95f, 0.4f, 0.95f, 1},
     {0.93f, 0.98f, 0.9f, 1}},
    {{1.0f, 0.55f, 0.4f, 1},
     {0.66f, 0.03f, 0.06f, 1},
     {0.96f, 0.92f, 0.9f, 1},
     {0.3f, 0.85f, 0.95f, 1},
     {0.99f, 0.93f, 0.91f, 1}},
}};

// Challenge levels: a night sky and a dark pole under the HUD's white texts.
constexpr Color kChallengeBackground{0.06f, 0.07f, 0.15f, 1};
constexpr Color kChallengePole{0.16f, 0.17f, 0.27f, 1};

// The own platform, deadly-piece and pole materials of themes 3, 7, 11 and 15: their pieces
// keep them through every colour set and are not repainted when smashed.
struct ThemeLook {
    // Filled by position like ColourSet. BuildColorScheme turns the three colours into m_Panzi,
    // m_DiePanzi and m_ClinderMat of the theme.
    Color platform, deadly, pole;
};

// Row n belongs to theme 4n + 3: the first row is theme 3, the last is theme 15.
constexpr ThemeLook kThemeLooks[] = {
    {{0.2f, 0.15f, 0.5f, 1}, {1.0f, 0.2f, 0.15f, 1}, {0.45f, 0.47f, 0.6f, 1}},
    {{0.98f, 0.5f, 0.35f, 1}, {0.6f, 0.03f, 0.05f, 1}, {0.98f, 0.92f, 0.8f, 1}},
    {{0.5f, 0.56f, 0.62f, 1}, {0.49f, 0.02f, 0.04f, 1}, {0.8f, 0.7f, 0.55f, 1}},
    {{0.45f, 0.9f, 0.75f, 1}, {0.85f, 0.04f, 0.07f, 1}, {0.97f, 0.97f, 0.97f, 1}},
};
// Keeps the k / 4 lookup in BuildColorScheme inside the array. With 20 themes and still four rows,
// theme 19 would read row 4, one past the end, so the theme count and this table have to grow
// together.
static_assert(std::size(kThemeLooks) * 4 == meta::ChangeThemes::kThemeCount);

// Starts from Lit, so the default shininess of 0.3 stays, and replaces only the grey highlight
// with the second colour. A black second colour therefore removes the highlight.
std::shared_ptr<engine::Material> TwoColour(Color main, Color second) {
    auto material = Lit(main);
    material->SetColor("_SpecColor", second);
    return material;
}

}  // namespace

// Each call makes a new material, so changing one result leaves the others alone. Use one shared
// pointer in several places when pieces have to change colour together.
std::shared_ptr<engine::Material> Lit(Color color, float shininess) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", color);
    material->SetColor("_SpecColor", {0.35f, 0.35f, 0.35f, 1});
    material->SetFloat("_Shininess", shininess);
    return material;
}

std::shared_ptr<engine::Material> Unlit(Color color, bool transparent) {
    auto material = std::make_shared<engine::Material>("Unlit/Color");
    material->SetColor("_Color", color);
    // An alpha below 1 does not move a material to the transparent queue by itself; the caller has
    // to pass the flag as well, as the half-clear ball, decal and shield do.
    if (transparent)
        material->renderQueue = engine::RenderQueue::Transparent;
    return material;
}

// Everything a colour set covers starts in set 0, so the scene has matching colours before any
// other set is applied. Shininess separates the surfaces: 0.15 for a dull pole, 0.3 by default, up
// to 0.8 for coin and crown.
Look MakeLook() {
    Look look;
    look.platform = Lit(kSets[0].platform);
    look.deadly = Lit(kSets[0].deadly);
    look.pole = Lit(kSets[0].pole, 0.15f);
    look.ball = Lit(kSets[0].ball, 0.6f);
    look.ballTransp = Unlit({1, 1, 1, 0.5f}, true);
    look.ballSuper = TwoColour({1.0f, 0.95f, 0.6f, 1}, {1, 1, 1, 1});
    // The two trails get separate materials although they start with the same colour, so each can
    // be changed without the other.
    look.trail = Unlit(kSets[0].ball, true);
    look.trailGlobal = Unlit(kSets[0].ball, true);
    look.background = Unlit(kSets[0].background);
    look.finish = Lit({0.98f, 0.8f, 0.2f, 1}, 0.5f);
    look.smashed = Lit({0.95f, 0.95f, 0.95f, 1});
    look.decal = Unlit({1, 1, 1, 0.55f}, true);
    look.shield = Unlit({0.5f, 0.85f, 1.0f, 0.35f}, true);
    look.pickup = Lit({0.35f, 1.0f, 0.6f, 1}, 0.7f);
    look.coin = Lit({1.0f, 0.8f, 0.15f, 1}, 0.8f);
    look.crown = Lit({0.8f, 0.45f, 1.0f, 1}, 0.8f);
    look.decoration = Lit({0.6f, 0.55f, 0.5f, 1});
    look.deadlyEdge = Unlit({1.0f, 0.95f, 0.55f, 1});
    return look;
}

// The returned manager is a component of the new object, so the reference holds only as long as
// that object keeps it.
meta::colorManager& BuildColorScheme(const Look& look) {
    engine::GameObject& scheme = engine::GameObject::Create("colorScheme");
    auto& chooser = scheme.AddComponent<meta::ChangeThemes>();
    chooser.m_BackGroundParent = &engine::GameObject::Create("Backgrounds", &scheme.transform());
    chooser.m_EffectParent = &engine::GameObject::Create("Effects", &scheme.transform());
    chooser.m_BackGroundBase = &engine::GameObject::Create("BackgroundBase", &scheme.transform());
    // Sixteen looks cycle the decoration rules; every fourth brings its own light and
    // materials.
    for (int k = 0; k < meta::ChangeThemes::kThemeCount; ++k) {
        engine::GameObject& holder =
            engine::GameObject::Create("Theme" + std::to_string(k), &scheme.transform());
        auto& theme = holder.AddComponent<meta::Theme>();
        // The rule repeats after seven themes: theme 6 has type 6, theme 7 has type 0 again and
        // theme 15 has type 1.
        theme.m_ThemeType = meta::ThemeType(k % 7);
        // The shared pole is the default; a theme with its own materials replaces it below.
        theme.m_ClinderMat = look.pole;
        theme.m_baseLight = {0.42f, 0.42f, 0.48f, 1};
        // True for k = 3, 7, 11 and 15, for which k / 4 gives rows 0 to 3. The other themes leave
        // m_Panzi, m_DiePanzi and m_ThemeLight as the component set them.
        if (k % 4 == 3) {
            const ThemeLook& own = kThemeLooks[k / 4];
            theme.m_ThemeLight = {0.5f, 0.45f, 0.42f, 1};
            theme.m_Panzi = Lit(own.platform);
            theme.m_DiePanzi = Lit(own.deadly);
            theme.m_ClinderMat = Lit(own.pole, 0.15f);
        }
        // Themes are added in order of k, so a theme's index in the list equals the number in its
        // object's name.
        chooser.m_Themes.emplace_back(&theme);
    }
    // The boss theme is kept out of m_Themes, which so holds exactly kThemeCount entries.
    engine::GameObject& boss = engine::GameObject::Create("BossTheme", &scheme.transform());
    auto& bossTheme = boss.AddComponent<meta::Theme>();
    bossTheme.m_ClinderMat = look.pole;
    bossTheme.m_ThemeLight = {0.35f, 0.3f, 0.38f, 1};
    chooser.m_BossTheme = &bossTheme;

    auto& colours = scheme.AddComponent<meta::colorManager>();
    colours.themes = &chooser;
    colours.mcRef = look.ball;
    colours.mcRefTransp = look.ballTransp;
    colours.mcRefSuper = look.ballSuper;
    colours.trailRef = look.trail;
    colours.trailGlobal = look.trailGlobal;
    colours.platformRef = look.platform;
    colours.baseCylinderRef = look.pole;
    colours.badassRef = look.deadly;
    colours.backgroundRef = look.background;
    colours.challengeBackground = TwoColour(kChallengeBackground, {0, 0, 0, 1});
    colours.challengePole = TwoColour(kChallengePole, {0.2f, 0.2f, 0.2f, 1});
    // The five lists grow in step, so one index means the same colour set in each of them.
    // Skipping an entry in one list would pair, for example, the platform of one set with the
    // deadly pieces of the next.
    for (const ColourSet& set : kSets) {
        colours.mcC.push_back(TwoColour(set.ball, {1, 1, 1, 1}));
        colours.platform.push_back(TwoColour(set.platform, {0.35f, 0.35f, 0.35f, 1}));
        colours.baseCylinder.push_back(TwoColour(set.pole, {0.2f, 0.2f, 0.2f, 1}));
        colours.BadassRefList.push_back(TwoColour(set.deadly, {0.4f, 0.4f, 0.4f, 1}));
        colours.background.push_back(TwoColour(set.background, {0, 0, 0, 1}));
    }
    return colours;
}

}  // namespace scene
