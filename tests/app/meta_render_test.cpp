// The meta-game's screens drawn off-screen: the gift page, the advertisement box, the fail
// screen's revive offer and the hell box, probed at their parts. SPINDROP_SHOTS=DIR keeps
// the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "data/profile_encoding.h"
#include "engine/core/player_prefs.h"
#include "engine/render/png_writer.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"
#include "support/scripted_ads.h"

namespace spindrop::test {
namespace {

using engine::PlayerPrefs;

// Checks each screen by the colours found inside the rectangles of named UI objects. Draw()
// captures a frame, Object() turns a path into an object, and Pixels() collects that object's
// rectangle from the last capture. Share() and Brightest() reduce those pixels to one number for a
// test to compare with a limit. The rectangle is read live but the pixels come from the capture,
// so Draw() has to follow every change of screen.
class RenderMeta : public RenderedGameTest {
protected:
    void SetUp() override {
        RenderedGameTest::SetUp();
        // Without a context there is nothing to draw, so the profile is left alone.
        if (!gl_)
            return;
        // Marks today's bonus as already collected, so the day panel does not cover the screens;
        // the tests here tap their buttons without closing it first.
        PlayerPrefs::SetString("lastrewards",
                               data::ProfileEncoding::LaunchStamp(engine::DateTime::Now()));
        PlayerPrefs::SetInt("rewardsTimes", 1);
    }
    void Draw(const std::string& shot) {
        Frames(2);
        Capture();
        if (const char* dir = std::getenv("SPINDROP_SHOTS"))
            engine::render::WritePng(std::string(dir) + "/" + shot + ".png", gl_->width(),
                                     gl_->height(), frame_);
    }
    // "name" or "name/child/…": the first active object named so, then its descendant.
    static engine::GameObject* Object(const std::string& path) {
        const size_t slash = path.find('/');
        // With no slash, `slash` is npos and substr() gives the whole name. "revive2/CIRCLE" gives
        // the root "revive2" and leaves "CIRCLE" for the search below.
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos)
            return root;
        engine::Transform* child = root->transform().Find(path.substr(slash + 1));
        return child ? &child->gameObject() : nullptr;
    }
    // Every drawn pixel inside the UI object `path`.
    std::vector<Rgb> Pixels(const std::string& path) const {
        engine::GameObject* go = Object(path);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the empty result is returned below.
        EXPECT_NE(go, nullptr) << path;
        std::vector<Rgb> inside;
        if (!go)
            return inside;
        const engine::Rect r = dynamic_cast<engine::RectTransform&>(go->transform()).screenRect();
        // Clipped to the screen, so an object partly outside gives only its visible pixels and one
        // wholly outside gives none.
        for (int y = std::max(0, int(r.yMin())); y < std::min(gl_->height(), int(r.yMax())); ++y) {
            for (int x = std::max(0, int(r.xMin())); x < std::min(gl_->width(), int(r.xMax()));
                 ++x) {
                inside.push_back(Pixel(x, y));
            }
        }
        return inside;
    }
    // The share of the object's pixels that `is` accepts.
    template <class Is>
    float Share(const std::string& path, Is is) const {
        const std::vector<Rgb> inside = Pixels(path);
        const auto n = std::count_if(inside.begin(), inside.end(), is);
        // An empty set gives 0 instead of dividing by zero, and so fails every "greater than"
        // check. 3 matches in 12 pixels give 0.25.
        return inside.empty() ? 0.0f : float(n) / float(inside.size());
    }
    // The sum of channels of the object's brightest pixel (text is white on dark here).
    int Brightest(const std::string& path) const {
        // Stays 0 for a missing or off-screen object, which then fails the brightness checks.
        int best = 0;
        for (const Rgb& c : Pixels(path))
            best = std::max(best, c.r + c.g + c.b);
        return best;
    }
    // The cap on blue keeps white out: (230, 180, 60) is gold, (255, 255, 255) is not.
    static bool Gold(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 120; }
    static bool Green(Rgb c) { return c.g > 150 && c.r < 120 && c.b < 160; }
    static bool Blue(Rgb c) { return c.b > 180 && c.r < 120; }
    // An average below 110 a channel, a sum under 330 of 765.
    static bool Dark(Rgb c) { return c.r + c.g + c.b < 3 * 110; }
};

TEST_F(RenderMeta, TheGiftPageShowsItsCellsPricesAndPictures) {
    LoadGame();
    Tap("ShopBTN");
    Draw("gift_page");
    EXPECT_GT(Share("gift1/itemIcon", Gold), 0.08f) << "the stamina picture";
    EXPECT_GT(Share("gift3/itemIcon", Gold), 0.15f) << "the infinite-stamina rings";
    EXPECT_GT(Share("gift5/itemIcon", Green), 0.15f) << "the revive-token picture";
    EXPECT_GT(Share("gift2/IMG", Gold), 0.4f) << "the badge";
    EXPECT_GT(Share("gift9/itemIcon", [](Rgb c) { return c.r > 120 && c.g > 70 && c.b < 90; }),
              0.2f)
        << "skin 9's golden ball";
    // 3 * 220 = 660 of 765. One pixel above that is enough, so this shows that white text is
    // there, not what it says.
    EXPECT_GT(Brightest("gift1/money"), 3 * 220) << "white price digits";
    EXPECT_GT(Share("gift1/moneyBack", Dark), 0.5f) << "the price strip";
    EXPECT_GT(Brightest("gift1/moneyIcon"), 3 * 220) << "the coin mark";
}

TEST_F(RenderMeta, TheAdBoxShowsItsCardTextAndRingWhileWaiting) {
    LoadGame();
    ScriptedAds& ads = ScriptedAds::Register();
    ads.readyAnswers = 1;  // ready at the request, then loading
    ui().OpenNOADBox(5);
    Draw("ad_box");
    EXPECT_GT(Share("revive2", Dark), 0.5f) << "the card";
    // Drawn right after the box opens, while most of the ring is still there to be counted.
    EXPECT_GT(Share("revive2/CIRCLE", Gold), 0.5f) << "the ring, still nearly full";
    EXPECT_GT(Brightest("revive2/ADLOAD"), 3 * 220) << "the loading text";
    // While the box waits for an advertisement it offers no way to close it.
    EXPECT_FALSE(ui().ADBoxCloseBTN->activeSelf());
}

TEST_F(RenderMeta, TheFailScreenOffersTheTokenAndTheVideoRevive) {
    PlayerPrefs::SetInt("currentSpirit", 10);
    // Marks the guide as done, so the fail screen shows the revive button itself.
    PlayerPrefs::SetInt("PlayerFirst80PerDie", 1);
    StartPlay();
    // Set before the death, so a video is already on offer when the fail screen opens.
    ScriptedAds::Register().videoReady = true;
    FreezeBall();
    engine::GameObject* piece = PieceOf(ball().currentPlayformId, "Untagged");
    // Turns the harmless piece at the ball's platform into a deadly one, so the death does not
    // depend on the layout.
    piece->SetTag("Fail");
    Touch(*piece);
    // The fail screen follows the death after a delay, and its buttons have to be up before the
    // picture is taken.
    Frames(70);
    Draw("fail_revive");
    EXPECT_GT(Share("reviveBTN", Green), 0.5f) << "the token revive";
    EXPECT_GT(Share("videoReviveBTN", Blue), 0.5f) << "the video revive";
    EXPECT_GT(Brightest("reviveBTN/reviveCountText"), 3 * 220) << "the price";
    EXPECT_EQ(ui().reviveCountText->text, "x1");
    EXPECT_GT(Brightest("videoReviveBTN/ADMark"), 3 * 220) << "the mark while a video is ready";
}

TEST_F(RenderMeta, TheHellBoxListsItsStagesWithTickets) {
    // The stored level counts from 0, so this is level 20, where the stages can be entered.
    PlayerPrefs::SetInt("currentLevel", 19);
    LoadGame();
    Tap("HellStageBTN");
    Draw("hell_box");
    EXPECT_GT(Share("Ticket", Gold), 0.3f) << "the ticket";
    EXPECT_GT(Share("TicketVideoBTN", Blue), 0.5f) << "the ticket video";
    EXPECT_GT(Share("stage1/name", Gold), 0.05f) << "the stage name";
    EXPECT_GT(Brightest("stage1/rate"), 3 * 220) << "the best percent";
    EXPECT_GT(Brightest("hellTickets"), 3 * 220) << "the ticket count";
    // The brightness check above only proves that something white is drawn; the text itself shows
    // that an unplayed stage starts at 0%.
    EXPECT_EQ(Object("stage1/rate")->GetComponent<engine::Text>()->text, "0%");
}

}  // namespace
}  // namespace spindrop::test
