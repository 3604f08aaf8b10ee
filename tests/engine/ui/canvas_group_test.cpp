// Whether the groups above a selectable let it be used, against the full UI state.
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_walk.h"
#include "support/engine_fixture.h"
#include "ui_builders.h"

namespace spindrop::test {
namespace {

// One optional CanvasGroup of a case. The default adds none. The braces in the table give present,
// interactable, ignoreParentGroups and enabled in that order, and those left out keep their
// defaults.
struct GroupSetting {
    bool present = false;
    bool interactable = true;
    bool ignoreParentGroups = false;
    bool enabled = true;
};

// The three settings belong to three nested rectangles, and own sits on the button itself.
struct InteractionCase {
    const char* name;
    GroupSetting outer, inner, own;
    bool allowed;
};

class CanvasGroupTest : public EngineTest {};

TEST_F(CanvasGroupTest, GroupsAboveDecideWhetherASelectableIsUsable) {
    const GroupSetting off{true, false};
    const GroupSetting on{true, true};
    // A fresh group ignores the ones above it, so an outer group that is off no longer counts. Its
    // own switch and those of the groups below it still do, as the cases "a fresh start that is
    // itself off" and "off below a fresh start" show.
    const GroupSetting fresh{true, true, true};
    const GroupSetting freshOff{true, false, true};
    const GroupSetting disabledOff{true, false, false, false};
    const InteractionCase cases[] = {
        {"no groups", {}, {}, {}, true},
        {"an outer group switched off", off, {}, {}, false},
        {"every group on", on, on, on, true},
        {"a group below one that is off", off, on, {}, false},
        {"a fresh start below one that is off", off, fresh, {}, true},
        {"a fresh start that is itself off", on, freshOff, {}, false},
        {"off below a fresh start", off, fresh, off, false},
        {"a disabled group counts for nothing", disabledOff, {}, {}, true},
    };
    engine::Canvas& canvas = MakeCanvas("Canvas");
    for (const InteractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform& outer = MakeRect("Outer", canvas);
        engine::RectTransform& inner = MakeRect("Inner", outer);
        engine::RectTransform& own = MakeRect("Button", inner);
        const std::pair<engine::RectTransform*, GroupSetting> settings[] = {
            {&outer, c.outer}, {&inner, c.inner}, {&own, c.own}};
        for (const auto& [rect, setting] : settings) {
            if (!setting.present)
                continue;
            auto& group = rect->gameObject().AddComponent<engine::CanvasGroup>();
            group.interactable = setting.interactable;
            group.ignoreParentGroups = setting.ignoreParentGroups;
            group.SetEnabled(setting.enabled);
        }
        EXPECT_EQ(engine::CanvasGroup::GroupsAllowInteraction(own.gameObject()), c.allowed);
        // The group check and the button's full state must give the same answer.
        EXPECT_EQ(engine::StateOf(own.gameObject()).interactable, c.allowed);
        // Destroying the outer rectangle takes the two nested in it along, so the next case builds
        // its own three on a bare canvas.
        engine::DestroyImmediate(outer.gameObject());
    }
}

}  // namespace
}  // namespace spindrop::test
