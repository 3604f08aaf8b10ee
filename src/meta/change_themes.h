// Picks and shows the theme of a level (on the scene object "colorScheme").
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "meta/theme.h"

namespace meta {

class ChangeThemes : public engine::Component {
public:
    static constexpr int kThemeCount = 16;

    engine::Ref<engine::GameObject> m_BackGroundParent, m_EffectParent, m_BackGroundBase;
    engine::Ref<Theme> m_BossTheme;
    std::vector<engine::Ref<Theme>> m_Themes;  // by index 0 … 15
    engine::Ref<Theme> m_chooseThemeInstance;

    // The chosen theme, or null; finds "colorScheme" the first time.
    static Theme* m_chooseTheme();

    void change(int gameType, int index);

    // The glass-break feedback of a theme index: 0 none, 1 glass, 2 second break sound.
    static int GlassOf(int index);

private:
    inline static engine::Ref<ChangeThemes> s_scheme;
};

}  // namespace meta
