// A data test: a fresh engine world whose assets folder is a temporary one the test fills,
// and whose system language the test may set.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "support/engine_fixture.h"

namespace data::test {

class DataTest : public spindrop::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes assets/Resources/<name> with these bytes.
    void WriteResource(const std::string& name, std::string_view bytes);
    void SetSystemLanguage(engine::SystemLanguage language);

    std::filesystem::path root;  // the temporary assets folder

private:
    std::string previousRoot_;
    engine::ApplicationInfo previousInfo_;
};

}  // namespace data::test
