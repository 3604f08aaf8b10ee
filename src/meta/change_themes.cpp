/*
 * Swaps the level's light, background and effect for those of one theme and remembers that theme
 * as the chosen one. Other code gets it through m_chooseTheme, which looks up the chooser once and
 * keeps it in a static reference; change fills that reference too if it is still empty.
 */
#include "meta/change_themes.h"

#include "engine/core/objects.h"
#include "engine/render/light.h"
#include "game/mc.h"

namespace meta {

Theme* ChangeThemes::m_chooseTheme() {
    if (!s_scheme) {
        if (engine::GameObject* scheme = engine::GameObject::Find("colorScheme"))
            s_scheme = scheme->GetComponent<ChangeThemes>();
    }
    return s_scheme ? s_scheme->m_chooseThemeInstance.get() : nullptr;
}

int ChangeThemes::GlassOf(int index) {
    // Index 3 gives 1; 12, 10 and 0 give 2, the last two as multiples of 5; 7 gives 0.
    if (index >= 1 && index <= 4)
        return 1;
    if ((index >= 11 && index <= 14) || index % 5 == 0)
        return 2;
    return 0;
}

void ChangeThemes::change(int gameType, int index) {
    game::mc* ball = game::mc::Instance();
    if (ball)
        ball->isGlass = 0;
    m_chooseThemeInstance = nullptr;
    if (m_BackGroundBase)
        m_BackGroundBase->SetActive(false);
    // Index 15 is kept, while larger ones wrap by 15: 16 becomes 1 and 30 becomes 0.
    if (index >= kThemeCount)
        index %= 15;
    if (ball)
        ball->isGlass = GlassOf(index);
    // The boss theme serves positive game types and also stands in when the index has no theme.
    Theme* theme = m_BossTheme.get();
    if (gameType <= 0 && index >= 0 && index < int(m_Themes.size()) && m_Themes[size_t(index)])
        theme = m_Themes[size_t(index)].get();
    if (!theme)
        return;
    const engine::Color none{0, 0, 0, 0};
    // A theme light with all four components at zero counts as unset.
    engine::RenderSettings::ambientLight =
        theme->m_ThemeLight == none ? theme->m_baseLight : theme->m_ThemeLight;
    if (m_BackGroundParent) {
        for (engine::Transform* child : m_BackGroundParent->transform().children())
            child->gameObject().SetActive(false);
        if (theme->m_BackGround)
            engine::Instantiate(*theme->m_BackGround, &m_BackGroundParent->transform())
                .SetActive(true);
    }
    if (m_EffectParent && theme->m_Effect) {
        for (engine::Transform* child : m_EffectParent->transform().children())
            child->gameObject().SetActive(false);
        engine::Instantiate(*theme->m_Effect, &m_EffectParent->transform()).SetActive(true);
    }
    m_chooseThemeInstance = theme;
    if (!s_scheme)
        s_scheme = this;
}

}  // namespace meta
