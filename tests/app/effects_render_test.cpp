// The scene's effects drawn off-screen (Mesa): each pickup's burst, the end of a run and the
// occasional bounce effect show in their colours about the ball.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/player_prefs.h"
#include "engine/render/camera.h"
#include "render_fixture.h"

namespace spindrop::test {
namespace {

class RenderEffects : public RenderedGameTest {
protected:
    // Pixels within `half` of the ball on screen that hold `colour` in the last capture.
    int Around(const std::function<bool(Rgb)>& colour, int half = 110) {
        const engine::Camera& view =
            *engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
        const engine::Vector3 at = view.WorldToScreenPoint(ball().transform().position());
        int count = 0;
        for (int y = int(at.y) - half; y < int(at.y) + half; ++y) {
            for (int x = int(at.x) - half; x < int(at.x) + half; ++x) {
                if (x >= 0 && y >= 0 && x < gl_->width() && y < gl_->height())
                    count += colour(Pixel(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(RenderEffects, EachEffectShowsInItsColourAboutTheBall) {
    struct Case {
        const char* name;
        std::function<void(game::mc&)> play;
        std::function<bool(Rgb)> colour;
    };
    const Case cases[] = {
        {"boost", [](game::mc& b) { b.OnPlayScenceEffect(1); },
         [](Rgb c) { return c.r > c.b + 50 && c.g < c.r - 40; }},
        {"flash", [](game::mc& b) { b.OnPlayScenceEffect(2); },
         [](Rgb c) { return c.b > c.r + 50; }},
        {"coin", [](game::mc& b) { b.OnPlayScenceEffect(3); },
         [](Rgb c) { return c.r > c.b + 50 && c.g > c.b + 30; }},
        {"diamond", [](game::mc& b) { b.OnPlayScenceEffect(4); },
         [](Rgb c) { return c.g > c.r + 40 && c.b > c.r + 40; }},
        {"crown", [](game::mc& b) { b.OnPlayScenceEffect(5); },
         [](Rgb c) { return c.b > c.g + 50 && c.r > c.g + 20; }},
        {"end", [](game::mc& b) { b.playScenceEndEffect(); },
         [](Rgb c) { return c.sum() < 560 && c.b > c.g + 10; }},
        {"random", [](game::mc& b) { b.playRandomScenceEffect(); },
         [](Rgb c) { return c.r > c.g + 50 && c.b > c.g + 10; }},
    };
    engine::PlayerPrefs::SetInt("currentSpirit", 10);
    StartPlay();
    FreezeBall();
    for (const Case& c : cases) {
        Frames(90);  // the last effect has played out
        Capture();
        const int before = Around(c.colour);
        c.play(ball());
        Frames(8);
        Capture();
        EXPECT_GT(Around(c.colour), before + 500) << c.name;
    }
}

}  // namespace
}  // namespace spindrop::test
