// A fresh folder per test for a file-backed preference store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/player_prefs.h"
#include "support/engine_fixture.h"

namespace spindrop::test {

class PrefsFileTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Reopen();
    // Files in the folder whose name starts with "prefs.db.corrupt-".
    int AsideFiles() const;
    std::string FileBytes() const;

    std::filesystem::path dir;
    std::string path;
};

}  // namespace spindrop::test
