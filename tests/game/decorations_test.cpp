// Which decorations a theme strips from a platform piece.
#include <gtest/gtest.h>

#include "game/base.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using meta::ThemeType;

class Decorations : public EngineTest {};

// The same tag can go under one theme and stay under another: "chenshi" is removed for Defualt but
// kept for TaiKong.
TEST_F(Decorations, EachThemeRemovesItsTags) {
    struct Case {
        ThemeType type;
        const char* tag;
        bool removed;
    };
    const Case cases[] = {
        {ThemeType::Defualt, "dragonfruit", true},
        {ThemeType::Defualt, "chenshi", true},
        {ThemeType::Defualt, "wall", false},
        {ThemeType::TaiKong, "chenshi", false},
        {ThemeType::TaiKong, "dragonfruit", true},
        {ThemeType::ShuiGuo, "miner lamp", true},
        {ThemeType::ShuiGuo_HuoLongGuo, "dragonfruit", false},
        {ThemeType::ShuiGuo_HuoLongGuo, "chenshi", true},
        {ThemeType::Cake, "Fail_0", true},
        {ThemeType::ChenShi, "Fail_0", false},
        {ThemeType::Boli, "Untagged", false},
    };
    for (const Case& c : cases) {
        // A fresh piece for each row, since one switched off by an earlier row would still count
        // as removed.
        engine::GameObject& piece = engine::GameObject::Create("Piece");
        // The tag decides the outcome, so it is set before the call.
        piece.SetTag(c.tag);
        game::Base::HidePlatformPer(c.type, piece.transform());
        // Removal means that the piece is deactivated; the object still exists and can be asked
        // for its state.
        EXPECT_EQ(!piece.activeSelf(), c.removed) << int(c.type) << " " << c.tag;
    }
}

}  // namespace
}  // namespace spindrop::test
