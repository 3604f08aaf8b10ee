// One look of a level: background, ambient effect, light and the platform materials. The
// tower build reads its decoration rules (m_ThemeType) and materials.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace meta {

enum class ThemeType {
    Defualt = 0,
    Boli = 1,
    Cake = 2,
    TaiKong = 3,
    ChenShi = 4,
    ShuiGuo = 5,
    ShuiGuo_HuoLongGuo = 6,
};

class Theme : public engine::Component {
public:
    ThemeType m_ThemeType = ThemeType::Defualt;
    engine::Ref<engine::GameObject> m_BackGround;  // template
    engine::Ref<engine::GameObject> m_Effect;      // template
    std::shared_ptr<engine::Material> m_ClinderMat, m_Panzi, x_Panzi, m_DiePanzi;
    engine::Color m_baseLight{0.4f, 0.4f, 0.45f, 1};
    engine::Color m_ThemeLight{0, 0, 0, 0};  // wins unless transparent black
};

}  // namespace meta
