/*
 * Gives each data test its own temporary assets folder and puts the global assets root and
 * application info back afterwards. SetUp saves both before anything changes them, so a test may
 * call SetSystemLanguage or Configure freely.
 */
#include "data_fixture.h"

#include <fstream>
#include <random>

#include "engine/core/resources.h"

namespace data::test {

void DataTest::SetUp() {
    EngineTest::SetUp();
    previousRoot_ = engine::Resources::assetsRoot();
    previousInfo_ = engine::Application::info();
    // The random number keeps repeated or parallel runs of the same test in separate folders.
    const auto unique = std::to_string(std::random_device{}()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = std::filesystem::temp_directory_path() / ("spindrop-data-" + unique);
    std::filesystem::create_directories(root / "Resources");
    engine::Resources::SetAssetsRoot(root.string());
}

void DataTest::TearDown() {
    engine::Resources::SetAssetsRoot(previousRoot_);
    engine::Application::Configure(previousInfo_);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(root, ignored);
    EngineTest::TearDown();
}

void DataTest::WriteResource(const std::string& name, std::string_view bytes) {
    // Binary mode keeps line ends and byte offsets exactly as the test wrote them.
    std::ofstream out(root / "Resources" / name, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

void DataTest::SetSystemLanguage(engine::SystemLanguage language) {
    engine::ApplicationInfo info = engine::Application::info();
    info.systemLanguage = language;
    engine::Application::Configure(info);
}

}  // namespace data::test
