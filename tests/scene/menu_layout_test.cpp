// Every screen of the menus in the nine languages at 9:16, 9:21 and 3:4: each text fits its
// rectangle and no two controls of one screen overlap.
#include <gtest/gtest.h>

#include <cmath>

#include "data/language_localization_manager.h"
#include "data/profile_encoding.h"
#include "engine/core/application.h"
#include "engine/core/objects.h"
#include "engine/core/player_prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/localized.h"
#include "meta/tili_add_child.h"
#include "scene/analytics_objects.h"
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
constexpr ScreenSize kSizes[] = {{540, 960}, {540, 1260}, {720, 960}};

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
    // Every active text fits its rectangle at the size it is drawn: on one line, or in the
    // lines its height holds, no word broken.
    void ExpectTextsFit(const std::string& where) {
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            if (text->text.empty() || !text->gameObject().activeInHierarchy())
                continue;
            EXPECT_FALSE(text->Overflows())
                << where << ": '" << text->text << "' in " << text->gameObject().name << " at size "
                << text->FittedFontSize();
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
        // 50 points; the reference canvas is 1080 units for a 540-point-wide screen.
        const float strip =
            50.0f * 2.0f * ui().gameObject().GetComponent<engine::Canvas>()->scaleFactor();
        for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
            if (!b->gameObject().activeInHierarchy())
                continue;
            const engine::Rect r = VisibleRect(b->transform());
            if (r.height <= 0 || r.height >= float(engine::Screen::height()) - 1)
                continue;  // scrolled out of sight, or a full-screen dismissal
            EXPECT_GE(r.yMin(), strip) << where << ": " << b->gameObject().name;
        }
    }
    void Check(const std::string& where) {
        Frames(2);
        ExpectTextsFit(where);
        ExpectNoOverlaps(where);
        ExpectClearBannerStrip(where);
    }
};

TEST_F(MenuLayout, EveryScreenFitsInEveryLanguageAndShape) {
    for (const ScreenSize size : kSizes) {
        for (const SystemLanguage language : kLanguages) {
            engine::PlayerPrefs::DeleteAll();
            SetLanguage(language);
            engine::Screen::SetSize(size.width, size.height);
            const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) +
                                   " " + engine::SystemLanguageName(language);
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
            game::Base::currentLevel = 19;  // the box opens from level 20
            ui().showHellModeBox();
            Check(at + " hell box");
            ui().closeHellModeBox();
            game::Base::currentLevel = 0;
            ui().MessageBoxYes_No(game::Localized("GETSKIN"), "", nullptr, nullptr, 1);
            Check(at + " question");
            ui().CloseMessageBox(0);
            Tap("PlayBTN");
            ASSERT_TRUE(RunUntil([] { return game::mc::stat == game::userstat::PLAYING; }));
            FreezeBall();
            Check(at + " HUD");
            ball().Fail();
            Frames(70);
            Check(at + " fail");
            StartPlay();
            FreezeBall();
            ASSERT_TRUE(WinToFinishScreen());
            Check(at + " finish");
            game::mc::go2Next = false;
        }
    }
}

}  // namespace
}  // namespace spindrop::test
