/*
 * Recolours shared materials in place, so whatever uses them changes without being reassigned.
 * ChangeThemes reads the saved level, picks a table row, passes type and theme index to the theme
 * chooser and copies one colour set into the materials. HuiseOff ends the glow and restores the
 * ball from the `color` that ChangeThemes chose, so it relies on an earlier ChangeThemes call.
 */
#include "meta/color_manager.h"

#include "data/config.h"
#include "engine/core/player_prefs.h"
#include "game/base.h"

namespace meta {

void colorManager::Start() {
    ChangeThemes();
}

void colorManager::ChangeColor(const std::shared_ptr<engine::Material>& matRef,
                               const std::shared_ptr<engine::Material>& mat) {
    if (!matRef || !mat)
        return;
    matRef->SetColor("_Color", mat->GetColor("_Color"));
    matRef->SetColor("_SpecColor", mat->GetColor("_SpecColor"));
}

void colorManager::CopyFrom(const std::shared_ptr<engine::Material>& target,
                            const std::vector<std::shared_ptr<engine::Material>>& sets, int index) {
    // An index beyond a list leaves that material as it is, so the lists may differ in length.
    if (index >= 0 && index < int(sets.size()))
        ChangeColor(target, sets[size_t(index)]);
}

void colorManager::ChangeThemes() {
    using game::Base;
    data::Config& config = data::Config::Instance();
    // The store's level replaces the static, read as the profile load reads it.
    Base::currentLevel = Base::SavedLevel();
    const int level = Base::currentLevel;
    // The default set repeats every ten levels: level 23 uses set 3.
    color = level % kSchemes;
    const int row = Base::LevelRow(level);
    int type = config.basedata().getInt(row, "type");
    int themeIndex = row;
    // Any mode but 0 is a hell stage number and serves as the row of the hell table; the colour
    // set is then fixed at 0.
    if (Base::GameMode != 0) {
        color = 0;
        themeIndex = config.helldata().getInt(Base::GameMode, "color");
        type = config.helldata().getInt(Base::GameMode, "type");
    } else {
        Base::currentColor = config.basedata().getInt(row, "color");
        // A table colour of 0 keeps the set derived from the level.
        if (Base::currentColor > 0)
            color = Base::currentColor;
    }
    if (themes)
        themes->change(type, themeIndex);
    CopyFrom(mcRef, mcC, color);
    CopyFrom(platformRef, platform, color);
    CopyFrom(baseCylinderRef, baseCylinder, color);
    CopyFrom(badassRef, BadassRefList, color);
    CopyFrom(backgroundRef, background, color);
    // Must follow the copies above, which would otherwise overwrite the challenge colours.
    if (type == kChallengeType) {
        ChangeColor(backgroundRef, challengeBackground);
        ChangeColor(baseCylinderRef, challengePole);
    }
    if (mcRefTransp && mcRefSuper) {
        mcRefTransp->SetColor("_SpecColor", mcRefSuper->GetColor("_SpecColor"));
        mcRefTransp->SetColor("_Color", mcRefSuper->GetColor("_Color"));
    }
    // The trails take the ball's colour after it has been set above.
    if (mcRef) {
        for (const auto& trail : {trailRef, trailGlobal}) {
            if (trail)
                trail->SetColor("_Color", mcRef->GetColor("_Color"));
        }
    }
}

void colorManager::HuiseOff() {
    isGlowing = false;
    CopyFrom(mcRef, mcC, color);
    if (!mcRef)
        return;
    for (const auto& trail : {trailRef, trailGlobal}) {
        if (trail)
            trail->SetColor("_Color", mcRef->GetColor("_SpecColor"));
    }
    // With shift 3 and level 9 this is 12 % 10 = 2. Adding kSchemes and reducing again keeps the
    // index from going negative: a sum of -4 gives 6. Only the main colour comes from this set;
    // the specular colour stays that of `color`.
    const int play = ((shift + game::Base::currentLevel) % kSchemes + kSchemes) % kSchemes;
    if (play < int(mcC.size()) && mcC[size_t(play)]) {
        const engine::Color main = mcC[size_t(play)]->GetColor("_Color");
        mcRef->SetColor("_Color", main);
        for (const auto& trail : {trailRef, trailGlobal}) {
            if (trail)
                trail->SetColor("_Color", main);
        }
    }
}

}  // namespace meta
