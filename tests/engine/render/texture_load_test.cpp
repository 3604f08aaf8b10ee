// Textures from the assets: read once with their rows top-down, shared, and a missing or
// broken file is a logged null.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/resources.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

namespace fs = std::filesystem;

class TextureLoad : public EngineTest {
protected:
    // The assets root is shared by the whole process, so the old one is kept for TearDown. The
    // process id in the folder name keeps test processes running side by side out of each other's
    // files.
    void SetUp() override {
        EngineTest::SetUp();
        savedRoot = engine::Resources::assetsRoot();
        root = fs::temp_directory_path() / ("spindrop-textures-" + std::to_string(getpid()));
        fs::create_directories(root / "Resources");
        engine::Resources::SetAssetsRoot(root.string());
    }
    void TearDown() override {
        // The root is put back before the folder goes, so the setting doesn't point at a deleted
        // directory.
        engine::Resources::SetAssetsRoot(savedRoot);
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    std::string savedRoot;
    fs::path root;
};

TEST_F(TextureLoad, APictureLoadsTopRowFirstOnceAndBadOnesAreLoggedNulls) {
    // Two rows: red over blue.
    const std::vector<uint8_t> pixels = {255, 0, 0,   255, 255, 0, 0,   255,
                                         0,   0, 255, 255, 0,   0, 255, 255};
    // A failed write ends the test here, since loading without the file would say nothing about
    // reading pictures.
    ASSERT_TRUE(
        engine::render::WritePng((root / "Resources" / "stripes.png").string(), 2, 2, pixels));
    const auto texture = engine::Texture2D::Load("stripes");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels(), pixels);
    // This compares pointers, so it asks for the same object and not merely for equal pixels.
    EXPECT_EQ(engine::Texture2D::Load("stripes"), texture) << "shared, not read again";

    EXPECT_EQ(engine::Texture2D::Load("absent"), nullptr);
    EXPECT_TRUE(log.Contains("Texture 'absent' not found in the assets"));
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Load opens it.
    std::ofstream(root / "Resources" / "broken.png") << "not a picture";
    EXPECT_EQ(engine::Texture2D::Load("broken"), nullptr);
    EXPECT_TRUE(log.Contains("Texture 'broken' cannot be read"));
}

}  // namespace
}  // namespace spindrop::test
