/*
 * Checks the player's screenshot from the flag to the file on disk. The parsing test needs no
 * engine, while the render tests run the player on a temporary folder, one in this process and one
 * in a child whose file size is limited. The picture is read back with stb_image, so the checks
 * rest on the written file and not on the player's own state.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "app/player.h"
#include "app/player_options.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

TEST(PlayerFlags, ScreenshotTakesAFileAndCannotRunHeadless) {
    const app::ParseResult ok = app::ParseOptions({"--screenshot", "out.png", "--frames", "5"});
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.screenshot, "out.png");

    // The flag as the last word has no value to take.
    EXPECT_NE(app::ParseOptions({"--screenshot"}).error, "");
    EXPECT_EQ(app::ParseOptions({"--headless", "--screenshot=out.png"}).error,
              "--screenshot renders frames, so it cannot run --headless");
    std::ostringstream help;
    app::PrintHelp(help);
    EXPECT_NE(help.str().find("--screenshot FILE"), std::string::npos);
}

class RenderPlayer : public EngineTest {};

TEST_F(RenderPlayer, ScreenshotWritesThePortraitFrameAsPng) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("spindrop-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    app::PlayerOptions options;
    options.frames = 3;
    options.dataDir = dir.string();
    options.screenshot = (dir / "shot.png").string();
    std::ostringstream out;

    ASSERT_EQ(app::RunPlayer(options, out), 0) << out.str();
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(options.screenshot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // No size was set in the options, so this is the default one.
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    // A fresh player's first menu: the daily card stands out of the shaded screen.
    const auto at = [&](int x, int y) {
        return pixels + (size_t(y) * size_t(width) + size_t(x)) * 4;
    };
    // Three bytes compare red, green and blue and leave alpha out; the points are near a corner
    // and at the centre of the 540x960 picture.
    EXPECT_NE(std::memcmp(at(5, 5), at(270, 480), 3), 0);
    stbi_image_free(pixels);
    std::filesystem::remove_all(dir);
}

// A disk that fills up while the picture is written (a file size limit on the player's
// process): the run fails and leaves no picture, whole or truncated.
TEST_F(RenderPlayer, ScreenshotOntoAFullDiskFailsAndLeavesNoFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("spindrop-shot-full-" + std::to_string(getpid()));
    // The picture gets a folder apart from the data, so the emptiness check below sees nothing
    // else the player saved.
    std::filesystem::create_directories(dir / "shots");
    app::PlayerOptions options;
    options.frames = 2;
    options.dataDir = (dir / "data").string();
    options.screenshot = (dir / "shots" / "shot.png").string();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal's default action would kill the process at the limit. Ignored, it lets the
        // write fail with an error that the player can handle.
        signal(SIGXFSZ, SIG_IGN);
        // The 2048 bytes apply to each file the process writes, and only in the child, as the
        // limit is set after the fork.
        const rlimit size{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &size);
        std::ostringstream out;
        _exit(app::RunPlayer(options, out));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "shots"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace spindrop::test
