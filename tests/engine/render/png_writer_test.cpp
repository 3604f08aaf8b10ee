// The PNG writer never leaves a truncated image: a write the disk refuses midway (a file
// size limit, which binds root too) fails, and neither the image nor its temporary remains.
#include "engine/render/png_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::render::WritePng;

class PngWriterTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("spindrop-png-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "shot.png").string();
        // Noise compresses badly, so the image is far larger than the limit below.
        std::mt19937 random(7);
        pixels.resize(size_t(kSide) * kSide * 4);
        for (auto& p : pixels)
            p = uint8_t(random());
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // Runs WritePng in a child whose files may not grow past `limit` bytes; its result.
    bool WriteUnderSizeLimit(rlim_t limit) {
        const pid_t child = fork();
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            _exit(WritePng(path, kSide, kSide, pixels) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::string Contents() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static constexpr int kSide = 128;
    fs::path dir;
    std::string path;
    std::vector<uint8_t> pixels;
};

TEST_F(PngWriterTest, WritesTheWholeImageUnderItsName) {
    ASSERT_TRUE(WritePng(path, kSide, kSide, pixels));
    EXPECT_EQ(Files(), std::vector<std::string>{"shot.png"});
    const std::string png = Contents();
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST_F(PngWriterTest, AWriteRefusedMidwayLeavesNoFile) {
    EXPECT_FALSE(WriteUnderSizeLimit(8192));
    EXPECT_TRUE(Files().empty());

    // An image already there stays as it was.
    std::ofstream(path, std::ios::binary) << "earlier picture";
    EXPECT_FALSE(WriteUnderSizeLimit(8192));
    EXPECT_EQ(Files(), std::vector<std::string>{"shot.png"});
    EXPECT_EQ(Contents(), "earlier picture");
}

TEST_F(PngWriterTest, FailuresAreLoggedWithTheReason) {
    EXPECT_FALSE(WritePng((dir / "missing" / "shot.png").string(), kSide, kSide, pixels));
    EXPECT_TRUE(log.Contains("Cannot write the image " + (dir / "missing" / "shot.png").string() +
                             ": No such file or directory"));
    EXPECT_FALSE(WritePng(path, kSide, kSide + 1, pixels));
    EXPECT_TRUE(log.Contains("the pixels do not match 128x129"));
    EXPECT_TRUE(Files().empty());
}

}  // namespace
