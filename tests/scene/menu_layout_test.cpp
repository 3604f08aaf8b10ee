// Every screen of the menus in the nine languages at 9:16, 9:19.5, 9:21 and 3:4: each text
// fits its rectangle at no less than 85 % of its size and never under 14 dp, no two
// controls of one screen overlap and each is big enough for a finger; the fail screen's
// texts, in normal and hell mode, keep their room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "consent/gdpr_consent.h"
#include "consent/gdpr_panel.h"
#include "data/language_localization_manager.h"
#include "data/profile_encoding.h"
#include "engine/core/application.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/localized.h"
#include "meta/tili_add_child.h"
#include "scene/analytics_objects.h"
#include "scene/tuning.h"
#include "support/game_fixture.h"

namespace spindrop::test {
namespace {

using engine::SystemLanguage;

constexpr SystemLanguage kLanguages[] = {
    SystemLanguage::English,           SystemLanguage::German,     SystemLanguage::Italian,
    SystemLanguage::Spanish,           SystemLanguage::Portuguese, SystemLanguage::Japanese,
    SystemLanguage::ChineseSimplified, SystemLanguage::French,     SystemLanguage::Russian};

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSizes[] = {{540, 960}, {540, 1170}, {540, 1260}, {900, 1200}};

// Canvas units: the reference canvas is 1080 wide, three units to a density point.
constexpr float kSmallestTap = 144;  // 48 dp
constexpr float kSmallestText = 42;  // 14 dp
constexpr float kLeastFitShare = 0.85f;

// The screen or box a UI object belongs to: the nearest box that dims what is under it, or
// else the canvas's child holding it.
const engine::Transform* ScreenOf(const engine::Transform& t) {
    const engine::Transform* at = &t;
    while (at->parent() && at->parent()->parent()) {
        if (at->Find("Shade"))
            return at;
        at = at->parent();
    }
    return at;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float slack = 1;  // pixels: touching edges are fine
    return a.xMin() + slack < b.xMax() && b.xMin() + slack < a.xMax() &&
           a.yMin() + slack < b.yMax() && b.yMin() + slack < a.yMax();
}

// The part of a control a finger can reach: cut by every clipping rectangle above it; empty
// (zero size) when scrolled out of sight.
engine::Rect VisibleRect(const engine::Transform& t) {
    engine::Rect r = dynamic_cast<const engine::RectTransform&>(t).screenRect();
    for (const engine::Transform* at = t.parent(); at; at = at->parent()) {
        if (!at->gameObject().GetComponent<engine::RectMask2D>())
            continue;
        const engine::Rect clip = dynamic_cast<const engine::RectTransform*>(at)->screenRect();
        const float x0 = std::max(r.xMin(), clip.xMin()), x1 = std::min(r.xMax(), clip.xMax());
        const float y0 = std::max(r.yMin(), clip.yMin()), y1 = std::min(r.yMax(), clip.yMax());
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return r;
}

engine::Rect RectOf(const engine::Component& c) {
    return dynamic_cast<const engine::RectTransform&>(c.transform()).screenRect();
}

bool Inside(const engine::Transform& inner, const engine::Transform& outer) {
    for (const engine::Transform* at = &inner; at; at = at->parent()) {
        if (at == &outer)
            return true;
    }
    return false;
}

class MenuLayout : public GameTest {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        SetLanguage(SystemLanguage::English);
        GameTest::TearDown();
    }
    static void SetLanguage(SystemLanguage language) {
        engine::ApplicationInfo info = engine::Application::info();
        info.systemLanguage = language;
        engine::Application::Configure(info);
        if (auto* texts = data::LanguageLocalizationManager::instance())
            texts->localization.reset();
    }
    // A text fits its rectangle at the size it is drawn (on one line, or in the lines its
    // height holds, no word broken), and that size still reads.
    static void ExpectTextFits(const engine::Text& text, const std::string& where) {
        EXPECT_FALSE(text.Overflows())
            << where << ": '" << text.text << "' in " << text.gameObject().name << " at size "
            << text.FittedFontSize();
        const float shown = float(text.FittedFontSize());
        EXPECT_GE(shown, std::max(kLeastFitShare * float(text.fontSize), kSmallestText))
            << where << ": '" << text.text << "' in " << text.gameObject().name << " at " << shown
            << " of " << text.fontSize;
    }
    // Every active text.
    void ExpectTextsFit(const std::string& where) {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            if (!text->text.empty() && text->gameObject().activeInHierarchy())
                ExpectTextFits(*text, where);
        }
    }
    // No two buttons of one screen share pixels, unless one holds the other.
    void ExpectNoOverlaps(const std::string& where) {
        std::vector<engine::Button*> buttons;
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
            if (b->gameObject().activeInHierarchy())
                buttons.push_back(b);
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const engine::Transform& a = buttons[i]->transform();
                const engine::Transform& b = buttons[j]->transform();
                if (ScreenOf(a) != ScreenOf(b) || Inside(a, b) || Inside(b, a))
                    continue;
                const engine::Rect ra = VisibleRect(a), rb = VisibleRect(b);
                if (ra.width <= 0 || ra.height <= 0 || rb.width <= 0 || rb.height <= 0)
                    continue;
                EXPECT_FALSE(Overlap(ra, rb))
                    << where << ": " << a.gameObject().name << " and " << b.gameObject().name;
            }
        }
    }
    // And nothing to tap in the banner strip at the bottom.
    void ExpectClearBannerStrip(const std::string& where) {
        // 50 points, at the screen's 160 points to the inch.
        const float strip = 50.0f * engine::Screen::dpi() / 160.0f;
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
            if (!b->gameObject().activeInHierarchy())
                continue;
            const engine::Rect r = VisibleRect(b->transform());
            if (r.height <= 0 || r.height >= float(engine::Screen::height()) - 1)
                continue;  // scrolled out of sight, or a full-screen dismissal
            EXPECT_GE(r.yMin(), strip) << where << ": " << b->gameObject().name;
        }
    }
    float UnitsPerPixel() const {
        return 1.0f / ui().gameObject().GetComponent<engine::Canvas>()->scaleFactor();
    }
    // Every button a finger can reach is at least 48 dp each way.
    void ExpectTapTargets(const std::string& where) {
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
            if (!b->gameObject().activeInHierarchy() || VisibleRect(b->transform()).height <= 0)
                continue;
            const engine::Rect r = RectOf(*b);
            EXPECT_GE(std::min(r.width, r.height) * UnitsPerPixel(), kSmallestTap - 0.5f)
                << where << ": " << b->gameObject().name << " is " << r.width * UnitsPerPixel()
                << "x" << r.height * UnitsPerPixel();
        }
    }
    void Check(const std::string& where) {
        Frames(2);
        ExpectTextsFit(where);
        ExpectNoOverlaps(where);
        ExpectClearBannerStrip(where);
        ExpectTapTargets(where);
    }
    // The fail screen's texts: each within its own rectangle, and no two sharing pixels.
    void CheckFailScreen(const std::string& where) {
        Check(where);
        std::vector<engine::Text*> texts;
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            if (!text->text.empty() && text->gameObject().activeInHierarchy() &&
                Inside(text->transform(), ball().restartMenu->transform()))
                texts.push_back(text);
        }
        ASSERT_GE(texts.size(), 6u) << where;
        for (size_t i = 0; i < texts.size(); ++i) {
            engine::Text& a = *texts[i];
            // Its lines within its own rectangle, so that rectangles apart are texts apart.
            const engine::WrapMode vertical = a.verticalOverflow;
            a.verticalOverflow = engine::WrapMode::Wrap;
            EXPECT_FALSE(a.Overflows()) << where << ": '" << a.text << "' runs out of its room";
            a.verticalOverflow = vertical;
            for (size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(Overlap(RectOf(a), RectOf(*texts[j])))
                    << where << ": '" << a.text << "' and '" << texts[j]->text << "'";
            }
        }
    }
    void ForEachShapeAndLanguage(const std::function<void(const std::string&)>& visit) {
        for (const ScreenSize size : kSizes) {
            for (const SystemLanguage language : kLanguages) {
                engine::PlayerPrefs::DeleteAll();
                SetLanguage(language);
                engine::Screen::SetSize(size.width, size.height);
                visit(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                      engine::SystemLanguageName(language));
            }
        }
    }
};

TEST_F(MenuLayout, EveryScreenFitsInEveryLanguageAndShape) {
    ForEachShapeAndLanguage([this](const std::string& at) {
        LoadGame();
        Check(at + " daily panel");
        Tap("7dayClose");
        Check(at + " menu");
        // The login button, as remote configuration may show it.
        engine::GameObject& login = engine::GameObject::Find("FacebookLogin")
                                        ->transform()
                                        .Find(scene::kFacebookLoginButtonName)
                                        ->gameObject();
        login.SetActive(true);
        Check(at + " menu with the login button");
        login.SetActive(false);
        // The daily offer, as a loaded video shows it.
        engine::Transform* offerAt = ui().mainScence->transform().Find("AnChanceToGetRevive");
        ASSERT_TRUE(offerAt) << at;
        engine::GameObject& offer = offerAt->gameObject();
        offer.SetActive(true);
        Check(at + " menu with the daily offer");
        offer.SetActive(false);
        ui().OpenADBox();
        Check(at + " waiting for an ad");
        ui().CloseADBox();
        Tap("SettingsBTN");
        Check(at + " settings");
        Tap("SettingsClose");
        Tap("SkinBTN");
        Check(at + " skins");
        Tap("skin1");
        Check(at + " skin detail");
        Tap("SkinShowClose");
        Tap("ShopClose");
        for (int type = 0; type < 3; ++type) {
            engine::FindObjectsOfType<meta::TiliAddChild>(true).front()->ShowType(type);
            Check(at + " top-up " + std::to_string(type));
            Tap("TiliClose");
        }
        Tap("ShopBTN");
        Check(at + " gifts");
        Tap("ShopClose");
        ui().MessageBoxYes_No(game::Localized("GETSKIN"), "", nullptr, nullptr, 1);
        Check(at + " question");
        ui().CloseMessageBox(0);
        ui().showSkinChance();
        ASSERT_TRUE(meta::UI::IsShown(ui().skinChanceBox)) << at;
        Check(at + " skin trial");
        ui().closeSkinChance();
        Tap("PlayBTN");
        ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }));
        FreezeBall();
        Check(at + " HUD");
        // A ten-digit new record.
        game::mc::score = 2000000000;
        ball().Fail();
        Frames(70);
        CheckFailScreen(at + " fail");
        StartPlay();
        FreezeBall();
        game::mc::score = 7;  // under the best just saved
        ball().Fail();
        Frames(70);
        CheckFailScreen(at + " fail without a record");
        StartPlay();
        FreezeBall();
        ASSERT_TRUE(WinToFinishScreen());
        Check(at + " finish");
        game::mc::go2Next = false;
    });
}

TEST_F(MenuLayout, TheHellBoxAndTheHellFailScreenFitInEveryLanguageAndShape) {
    ForEachShapeAndLanguage([this](const std::string& at) {
        engine::PlayerPrefs::SetInt("currentLevel", 24);  // the hell box opens from level 20
        LoadGame();
        Tap("7dayClose");
        Tap("HellStageBTN");
        ASSERT_TRUE(meta::UI::IsShown(ui().hellModeBox)) << at;
        Check(at + " hell box");
        Tap("HellClose");
        engine::PlayerPrefs::SetInt("currentSpirit", 10);
        game::Base::GameMode = 2;
        StartPlay();
        FreezeBall();
        ball().currentPlayformId = int(base().platforms.size()) - 1;  // a full new record
        ball().Fail();
        Frames(70);
        CheckFailScreen(at + " hell fail");
        game::Base::GameMode = 0;
    });
}

TEST_F(MenuLayout, ChallengeAndBonusLevelHudsFitInEveryLanguageAndShape) {
    const struct {
        int level, pendingRewards;
        const char* what;
    } levels[] = {{9, -1, " challenge HUD"}, {10, 2, " bonus HUD"}};
    ForEachShapeAndLanguage([&](const std::string& at) {
        for (const auto& l : levels) {
            engine::PlayerPrefs::DeleteAll();
            engine::PlayerPrefs::SetInt("currentSpirit", 10);
            engine::PlayerPrefs::SetInt("currentLevel", l.level);
            engine::PlayerPrefs::SetInt("pendingRewards", l.pendingRewards);
            StartPlay();
            ASSERT_EQ(game::mc::stat, game::userstat::PLAYING) << at << l.what;
            FreezeBall();
            Check(at + l.what);
        }
    });
}

// The consent document's texts are the server's, in one language: each shape with the
// document the game falls back on. The partner links are left out: an address does not
// break, and the longest is wider than the dialog at 14 dp.
TEST_F(MenuLayout, TheConsentDialogsTextsFitInEveryShape) {
    for (const ScreenSize size : kSizes) {
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetSize(size.width, size.height);
        LoadGame();
        consent::GDPRConsent::_data = consent::GDPRConsent::GetDefaultJsonData();
        auto* panel = consent::GDPRConsent::instance()
                          ->gameObject()
                          .GetComponentInChildren<consent::GDPRPanel>(true);
        ASSERT_TRUE(panel);
        panel->gameObject().SetActive(true);
        panel->SetTexts();
        Frames(2);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        int texts = 0;
        for (engine::Text* text : panel->gameObject().GetComponentsInChildren<engine::Text>()) {
            if (text->text.empty() ||
                text->gameObject().GetComponentInParent<consent::GdprLinkButton>())
                continue;
            ++texts;
            ExpectTextFits(*text, at + " consent");
        }
        EXPECT_GE(texts, 6) << at;  // body, two titles, two partner lists, the accept label
    }
}

// The screen box the ball sweeps while it bounces for three seconds on the first platform.
engine::Rect BounceBox(const engine::GameObject& ball, int frames,
                       const std::function<void()>& frame) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int k = 0; k < frames; ++k) {
        frame();
        const engine::Vector3 centre = ball.transform().position();
        const float r = scene::tuning::kBallMeshRadius * scene::tuning::kBallScale;
        const engine::Camera& camera = *engine::Camera::main();
        for (const float dx : {-r, r}) {
            for (const float dy : {-r, r}) {
                const engine::Vector3 p =
                    camera.WorldToScreenPoint(centre + engine::Vector3(dx, dy, -r));
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(MenuLayout, TheBallsWholeBounceKeepsClearOfTheHudInEveryShape) {
    for (const ScreenSize size : kSizes) {
        for (const int level : {0, 9}) {  // a plain level and a challenge with its label
            engine::PlayerPrefs::DeleteAll();
            engine::Screen::SetSize(size.width, size.height);
            engine::PlayerPrefs::SetInt("currentSpirit", 10);
            engine::PlayerPrefs::SetInt("currentLevel", level);
            StartPlay();
            ASSERT_EQ(game::mc::stat, game::userstat::PLAYING);
            const engine::Rect bounce = BounceBox(ball().gameObject(), 180, [this] { Frames(1); });
            const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) +
                                   " level " + std::to_string(level + 1);
            ASSERT_GT(bounce.height, 10.0f) << at << ": the ball bounces";
            for (engine::Graphic* g : engine::FindObjectsOfType<engine::Graphic>()) {
                const engine::Transform& t = g->transform();
                if (!g->gameObject().activeInHierarchy() ||
                    !(Inside(t, ui().InfoBox->transform()) ||
                      Inside(t, ui().stageText->transform())))
                    continue;
                EXPECT_FALSE(Overlap(RectOf(*g), bounce))
                    << at << ": " << g->gameObject().name << " " << RectOf(*g).yMin()
                    << " under the bounce's top " << bounce.yMax();
            }
        }
    }
}

// The screen box of the platform the ball rests on in the menu.
engine::Rect FirstPlatformBox(const engine::Transform& platform) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const engine::Camera& camera = *engine::Camera::main();
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const float a = float(degrees) * 3.1415927f / 180.0f;
        for (const float y : {0.0f, -scene::tuning::kRingThickness}) {
            const engine::Vector3 local{std::sin(a) * scene::tuning::kRingOuter, y,
                                        std::cos(a) * scene::tuning::kRingOuter};
            const engine::Vector3 p = camera.WorldToScreenPoint(platform.position() + local);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(MenuLayout, AtThreeToFourTheMenusButtonsLeaveTheTowerClear) {
    engine::Screen::SetSize(900, 1200);
    LoadGame();
    Tap("7dayClose");
    Frames(2);
    const engine::Rect tower = FirstPlatformBox(base().firstPlatform->transform());
    int buttons = 0;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        if (!b->gameObject().activeInHierarchy() ||
            !Inside(b->transform(), ui().mainScence->transform()))
            continue;
        ++buttons;
        EXPECT_FALSE(Overlap(RectOf(*b), tower)) << b->gameObject().name;
    }
    EXPECT_GE(buttons, 5);
}

}  // namespace
}  // namespace spindrop::test
