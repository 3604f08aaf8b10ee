/*
 * Fits platform pieces to the level type and the chosen theme, going by each piece's tag. One set
 * of methods takes away pieces whose tags the level type or theme rules out, the other gives the
 * remaining kinds their theme material. The builders call both for the platforms they add, while
 * firstPlatform has its own pass. The material pass for clones relies on flags that _SetThemeBools
 * stores beforehand.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/objects.h"
#include "engine/render/mesh_renderer.h"
#include "game/base.h"
#include "meta/change_themes.h"

namespace game {
namespace {

using meta::ThemeType;
using Tags = std::vector<std::string_view>;

bool TagIn(const engine::GameObject& go, Tags tags) {
    return std::find(tags.begin(), tags.end(), std::string_view(go.tag())) != tags.end();
}

// Deactivated at once, destroyed at the end of the frame.
void Remove(engine::GameObject& go) {
    go.SetActive(false);
    // Callers remove pieces while walking the same list of children; destroying at the end of the
    // frame keeps that list whole during the walk.
    engine::Destroy(go);
}

// These are the tags to strip, not to keep: type 1 leaves walls and windows standing, type 2
// leaves fences, labels and lamps, and an unlisted type leaves everything.
Tags LevelTypeTags(int gametype) {
    switch (gametype) {
        case 0:
            return {"wall", "window", "fence", "warning labels", "miner lamp"};
        case 1:
            return {"fence", "warning labels", "miner lamp"};
        case 2:
            return {"wall", "window"};
        default:
            return {};
    }
}

Tags ThemeTags(ThemeType type) {
    switch (type) {
        case ThemeType::TaiKong:
            return {"dragonfruit"};
        case ThemeType::ShuiGuo:
            return {"dragonfruit",    "wall",       "window", "fence",
                    "warning labels", "miner lamp", "chenshi"};
        case ThemeType::ShuiGuo_HuoLongGuo:
            return {"chenshi"};
        default:
            return {"dragonfruit", "chenshi"};
    }
}

void SetSingleMaterial(engine::Transform& child,
                       const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if (auto* renderer = child.gameObject().GetComponent<engine::MeshRenderer>())
        renderer->sharedMaterials = materials;
}

}  // namespace

// Pieces tagged Fail_0 stay only under ChenShi; each other theme loses them whatever its tag list
// says.
void Base::HidePlatformPer(ThemeType Type, engine::Transform& child) {
    engine::GameObject& go = child.gameObject();
    if (TagIn(go, ThemeTags(Type)) || (go.CompareTag("Fail_0") && Type != ThemeType::ChenShi))
        Remove(go);
}

// An index without a platform is ignored, which lets the builders call this before the clone with
// that index exists.
void Base::HidePlatformsObject(int platcount) {
    if (platcount < 0 || platcount >= int(platforms.size()) || !platforms[size_t(platcount)])
        return;
    const meta::Theme* theme = meta::ChangeThemes::m_chooseTheme();
    const Tags removed = LevelTypeTags(gametype);
    for (engine::Transform* child : platforms[size_t(platcount)]->transform().children()) {
        if (TagIn(child->gameObject(), removed))
            Remove(child->gameObject());
        else if (theme)
            HidePlatformPer(theme->m_ThemeType, *child);
    }
}

void Base::HidePlatformsObjectOnStart(ThemeType Type) {
    if (platforms.empty() || !platforms[0])
        return;
    // Boli and Cake switch the listed pieces off without destroying them, then HidePlatformPer
    // removes what the theme rules out. Defualt gets just the second step, and other themes change
    // nothing.
    const bool strip = Type == ThemeType::Boli || Type == ThemeType::Cake;
    if (!strip && Type != ThemeType::Defualt)
        return;
    for (engine::Transform* child : platforms[0]->transform().children()) {
        if (strip && TagIn(child->gameObject(), {"wall", "window", "fence", "warning labels",
                                                 "candy", "miner lamp", "zhizhu"}))
            child->gameObject().SetActive(false);
        HidePlatformPer(Type, *child);
    }
}

// Has to run again when the chosen theme changes: _ApplyTheme fetches the theme afresh but takes
// these flags as stored.
void Base::_SetThemeBools() {
    const meta::Theme* theme = meta::ChangeThemes::m_chooseTheme();
    is_m_Panzi = theme && theme->m_Panzi;
    is_m_DiePanzi = theme && theme->m_DiePanzi;
    is_x_Panzi = theme && theme->x_Panzi;
}

// The cache is keyed by address. Its stored shared_ptr keeps the material alive, so that address
// can't pass to another material while the entry exists.
const std::vector<std::shared_ptr<engine::Material>>& Base::_GetMaterial(
    const std::shared_ptr<engine::Material>& m) {
    auto& cached = _matsCached[m.get()];
    if (cached.empty())
        cached = {m};
    return cached;
}

void Base::_ApplyTheme(engine::Transform& child) {
    if (const meta::Theme* theme = meta::ChangeThemes::m_chooseTheme())
        ApplyMaterialRule(child, *theme, is_m_Panzi, is_m_DiePanzi, is_x_Panzi);
}

// The tag picks the material slot and the flag says whether the theme fills it; with the flag off,
// the piece keeps the material it has.
void Base::ApplyMaterialRule(engine::Transform& child, const meta::Theme& theme, bool panzi,
                             bool die, bool x) {
    const engine::GameObject& go = child.gameObject();
    if (go.CompareTag("Untagged") && panzi)
        SetSingleMaterial(child, _GetMaterial(theme.m_Panzi));
    else if (go.CompareTag("Fail") && die)
        SetSingleMaterial(child, _GetMaterial(theme.m_DiePanzi));
    else if (go.CompareTag("chenshi") && x)
        SetSingleMaterial(child, _GetMaterial(theme.x_Panzi));
}

// Reaches direct children only; anything nested deeper keeps its material.
void Base::_ApplyThemeChilds(engine::Transform& t) {
    for (engine::Transform* child : t.children())
        _ApplyTheme(*child);
}

// Takes the flags straight from the theme, so it doesn't depend on _SetThemeBools. Only the
// theme's tags are stripped here, not those of the level type.
void Base::ThemeChangeFirstPlatform() {
    const meta::Theme* theme = meta::ChangeThemes::m_chooseTheme();
    if (!theme || !firstPlatform)
        return;
    for (engine::Transform* child : firstPlatform->transform().children()) {
        ApplyMaterialRule(*child, *theme, bool(theme->m_Panzi), bool(theme->m_DiePanzi),
                          bool(theme->x_Panzi));
        HidePlatformPer(theme->m_ThemeType, *child);
    }
}

}  // namespace game
