// The ball's colour scheme: chooses theme and colour set for the level or hell stage and
// sets the shared materials of the ball, platforms, pole, deadly pieces and background.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "meta/change_themes.h"

namespace meta {

class colorManager : public engine::Component {
public:
    static constexpr int kSchemes = 10;

    int color = 0;
    int shift = 3;
    bool isGlowing = false;
    engine::Ref<meta::ChangeThemes> themes;  // the "colorScheme" object's chooser
    std::shared_ptr<engine::Material> mcRef, mcRefTransp, mcRefSuper, trailRef, trailGlobal;
    std::vector<std::shared_ptr<engine::Material>> mcC;
    std::shared_ptr<engine::Material> platformRef, baseCylinderRef, badassRef, backgroundRef;
    std::vector<std::shared_ptr<engine::Material>> platform, baseCylinder, BadassRefList,
        background;
    // Challenge levels turn the HUD's texts white: their background and pole go dark.
    std::shared_ptr<engine::Material> challengeBackground, challengePole;

    void Start() override;
    void ChangeThemes();
    static void ChangeColor(const std::shared_ptr<engine::Material>& matRef,
                            const std::shared_ptr<engine::Material>& mat);
    void HuiseOff();
    static constexpr int kChallengeType = 1;  // the level table's "type" of challenge levels

private:
    static void CopyFrom(const std::shared_ptr<engine::Material>& target,
                         const std::vector<std::shared_ptr<engine::Material>>& sets, int index);
};

}  // namespace meta
