/*
 * Draws one day cell by reading the day from the parent's name, asking DayCellLookFor for the look
 * and applying the answer to the named children. Start draws a cell once and refreshUI draws the
 * found cells again, so init has to be repeatable: it sets texts and visibility outright instead
 * of changing them relative to what is shown. The loopGet flag is shared by all cells and is
 * raised by the one that shows the repeating reward.
 */
#include "meta/acitivity_7day_init.h"

#include "data/activity_7day_config.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/base.h"
#include "game/localized.h"
#include "meta/day_cell_rules.h"
#include "meta/menu_kit.h"

namespace meta {

namespace {

engine::Text* TextAt(const engine::Transform& cell, const char* path) {
    engine::GameObject* child = NamedChild(cell, path);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

// The repeating reward's button on the card turns white.
void WhitenLoopButton() {
    engine::GameObject* card = engine::GameObject::Find("7day");
    // Each lookup yields null when the one before it failed, so a single test at the end covers a
    // missing card, button or graphic.
    engine::Transform* button = card ? card->transform().Find("C/button") : nullptr;
    auto* graphic = button ? button->gameObject().GetComponent<engine::Graphic>() : nullptr;
    if (!graphic) {
        engine::Log::Warning("Acitivity7DayInit: no 7day/C/button to mark the repeating reward");
        return;
    }
    graphic->color = engine::Color(1, 1, 1, 1);
}

}  // namespace

void Acitivity7DayInit::Start() {
    init();
}

int Acitivity7DayInit::getDayNum() const {
    const engine::Transform* parent = transform().parent();
    int day = 0;
    if (!parent || !ParseDayNumber(parent->gameObject().name, day)) {
        engine::Log::Warning("Acitivity7DayInit: parent '" +
                             (parent ? parent->gameObject().name : std::string()) +
                             "' is not a day number");
        return 0;
    }
    return day;
}

void Acitivity7DayInit::init() {
    const int day = getDayNum();
    // Also catches the 0 that getDayNum returns for an unreadable name; the cell's children then
    // stay untouched.
    if (day < 1 || day > 7)
        return;
    auto* config = data::Activity7dayConfig::instance();
    static const std::vector<data::GiftItem> none;
    const DayCellLook look =
        DayCellLookFor(game::Base::rewardsTimes, day, config ? config->_7dayConfig : none);
    // A problem does not always stop the drawing: without a row for the repeating reward, day 7 is
    // logged here and still drawn as collected.
    if (!look.problem.empty())
        engine::Log::Warning("Acitivity7DayInit: day " + std::to_string(day) + ": " + look.problem);
    if (!look.drawn)
        return;
    engine::Transform& cell = transform();
    // With no tokens this writes "x0", which the next two calls hide.
    SetText(TextAt(cell, "count"), "x" + std::to_string(look.revive));
    // A day that grants no tokens shows none.
    ShowNamedChild(cell, "count", look.revive > 0);
    ShowNamedChild(cell, "Reward", look.revive > 0);
    // The day's stamina too, where the cell has room for it.
    SetText(TextAt(cell, "spirit"), "x" + std::to_string(look.stamina));
    const std::string label = game::Localized(look.labelKey, std::to_string(day));
    SetText(TextAt(cell, "Text_has_get"), label);
    SetText(TextAt(cell, "HasNotGet/Text_has_not_get"), label);
    ShowNamedChild(cell, "mengban", look.mask);
    ShowNamedChild(cell, "picHasGot", look.got);
    ShowNamedChild(cell, "nice", look.nice);
    if (look.loop) {
        WhitenLoopButton();
        loopGet = true;
    }
}

void Acitivity7DayInit::refreshUI() {
    for (Acitivity7DayInit* cell : engine::FindObjectsOfType<Acitivity7DayInit>(true))
        cell->init();
}

}  // namespace meta
