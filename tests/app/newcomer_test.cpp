// What a newcomer meets first: a clear refusal without a display, a quiet terminal, the
// language and size flags, and opaque pictures.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/player.h"
#include "app/player_options.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

// Both words and outcome travel together, so one loop can check taken and refused flags alike.
struct FlagCase {
    std::vector<std::string> args;
    const char* refusal;  // a fragment of the error, or null when the flags are taken
};

TEST(NewcomerFlags, LanguageAndSizeAreCheckedAndTaken) {
    // The --size rows fix the limits: a width of 64 and a height of 8192 are taken, a width of 63
    // is refused. The other refused sizes lack a side, add a third one or start with a sign.
    // Language codes match by case, so de is taken and DE is not.
    const FlagCase cases[] = {
        {{"--lang", "de"}, nullptr},
        {{"--lang", "zh"}, nullptr},
        {{"--lang", "ru"}, nullptr},
        {{"--lang", "ko"}, "--lang needs one of en, de"},
        {{"--lang", "DE"}, "--lang needs one of"},
        {{"--lang", ""}, "--lang needs one of"},
        {{"--size", "900x1200"}, nullptr},
        {{"--size", "64x8192"}, nullptr},
        {{"--size", "63x100"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "900"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "900x"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "x900"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "900x1200x3"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "-540x960"}, "--size needs WIDTHxHEIGHT"},
        {{"--verbose"}, nullptr},
        {{"--verbose=yes"}, "--verbose takes no value"},
    };
    for (const FlagCase& c : cases) {
        const app::ParseResult parsed = app::ParseOptions(c.args);
        // Matching a fragment leaves the rest of the message free to change, while a taken flag
        // must give no error text at all. The last word, the value in most rows, labels a failure.
        if (c.refusal)
            EXPECT_NE(parsed.error.find(c.refusal), std::string::npos) << c.args.back();
        else
            EXPECT_EQ(parsed.error, "") << c.args.back();
    }
    // The table looks only at the error, so this checks that accepted values also land in the
    // options: 540x1170 splits into width 540 and height 1170.
    const app::ParseResult sized = app::ParseOptions({"--size", "540x1170", "--lang", "ja"});
    EXPECT_EQ(sized.options.width, 540);
    EXPECT_EQ(sized.options.height, 1170);
    EXPECT_EQ(sized.options.lang, "ja");
    std::ostringstream help;
    app::PrintHelp(help);
    EXPECT_NE(help.str().find("LANG"), std::string::npos);
    EXPECT_NE(help.str().find("--size WxH"), std::string::npos);
}

class Newcomer : public EngineTest {
protected:
    // The process id in the folder name keeps test processes that run side by side apart. The data
    // folder lies inside dir_, so removing dir_ clears what a run saved there.
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("spindrop-newcomer-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        options.dataDir = (dir_ / "data").string();
    }
    void TearDown() override {
        // The level is set through a static call and outlives the fixture, so it goes back to Info
        // for the tests that follow in this process.
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }

    std::filesystem::path dir_;
    app::PlayerOptions options;
    std::ostringstream out;
};

// Runs the player in a child with the display variables unset and SDL_VIDEODRIVER as given
// (null: unset); returns its exit status.
int WindowStatusWithoutDisplay(const app::PlayerOptions& options, const char* videoDriver) {
    // The run happens in a forked child because the changes to the environment below must not
    // reach the test process.
    const pid_t child = fork();
    if (child == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (videoDriver)
            setenv("SDL_VIDEODRIVER", videoDriver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        std::ostringstream out;
        // _exit hands the player's result to waitpid without returning into the test runner's copy
        // in the child or running its exit handlers.
        _exit(app::RunPlayer(options, out));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which matches neither status the callers expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Drawing cases: a GL context, so the render label (its driver's leaks are not ours).
class RenderNewcomer : public Newcomer {};

TEST_F(RenderNewcomer, AWindowWithNoDisplayIsRefusedUnlessTheDriverWasAskedFor) {
    // The frame limit lets the run that does get a window end by itself.
    options.frames = 2;
    EXPECT_EQ(WindowStatusWithoutDisplay(options, nullptr), 2);
    EXPECT_EQ(WindowStatusWithoutDisplay(options, "offscreen"), 0);
}

TEST_F(Newcomer, TheTerminalShowsWarningsAndErrorsAndVerboseShowsAll) {
    engine::Log::SetStderrEnabled(true);
    options.headless = true;
    options.frames = 30;
    testing::internal::CaptureStderr();
    ASSERT_EQ(app::RunPlayer(options, out), 0);
    const std::string quiet = testing::internal::GetCapturedStderr();
    EXPECT_EQ(quiet.find("[info]"), std::string::npos) << quiet;
    EXPECT_GT(log.Count(""), 0);  // the lines still reach the log

    // Only this option changes between the two runs, so the [info] lines that appear now come from
    // the flag.
    options.verbose = true;
    testing::internal::CaptureStderr();
    ASSERT_EQ(app::RunPlayer(options, out), 0);
    const std::string verbose = testing::internal::GetCapturedStderr();
    engine::Log::SetStderrEnabled(false);
    EXPECT_NE(verbose.find("[info]"), std::string::npos);
}

TEST_F(Newcomer, TheLanguageFlagWinsOverTheLocale) {
    const char* lang = std::getenv("LANG");
    // The value is copied at once, since the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = lang ? lang : "";
    setenv("LANG", "de_DE.UTF-8", 1);
    options.headless = true;
    options.frames = 1;
    options.lang = "fr";
    ASSERT_EQ(app::RunPlayer(options, out), 0);
    EXPECT_EQ(engine::Application::systemLanguage(), engine::SystemLanguage::French);
    // Without the flag the same locale decides: German now, where the run before gave French. This
    // also shows that the first run's choice does not stick in the process.
    options.lang.clear();
    ASSERT_EQ(app::RunPlayer(options, out), 0);
    EXPECT_EQ(engine::Application::systemLanguage(), engine::SystemLanguage::German);
    setenv("LANG", saved.c_str(), 1);
}

TEST_F(RenderNewcomer, AScreenshotHasTheAskedSizeAndEveryPixelOpaque) {
    options.frames = 3;
    options.width = 300;
    options.height = 400;
    options.screenshot = (dir_ / "shot.png").string();
    ASSERT_EQ(app::RunPlayer(options, out), 0) << out.str();
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four bytes a pixel whatever the file holds, and the alpha index below
    // relies on that: pixel 2 has its alpha at byte 2 * 4 + 3 = 11.
    stbi_uc* pixels = stbi_load(options.screenshot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 400);
    int translucent = 0;
    // Each comparison adds 0 or 1, so the sum counts the pixels whose alpha is below 255, out of
    // 300 * 400 = 120000.
    for (int i = 0; i < width * height; ++i)
        translucent += pixels[i * 4 + 3] != 255;
    EXPECT_EQ(translucent, 0);
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace spindrop::test
