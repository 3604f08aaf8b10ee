#include "engine/ui/text.h"

#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

TextSettings SettingsOf(const Text& t, Font* font, float pixelsPerUnit) {
    return {font,          t.fontSize,           pixelsPerUnit,
            t.alignment,   t.horizontalOverflow, t.verticalOverflow,
            t.lineSpacing, t.supportRichText,    t.color};
}

Vector2 PreferredSize(const Text& t) {
    Font* font = Font::Get(t.font, t.fontStyle);
    if (!font)
        return {0, 0};
    TextSettings settings = SettingsOf(t, font, 1.0f);
    settings.horizontalOverflow = WrapMode::Overflow;
    settings.verticalOverflow = WrapMode::Overflow;
    return LayoutText(t.text, settings, {}).preferredSize;
}

}  // namespace

bool Text::MeshKey::Matches(const Text& t, float ppu, const Rect& rect) const {
    return text == t.text && font == t.font && fontSize == t.fontSize && fontStyle == t.fontStyle &&
           alignment == t.alignment && horizontal == t.horizontalOverflow &&
           vertical == t.verticalOverflow && lineSpacing == t.lineSpacing && pixelsPerUnit == ppu &&
           richText == t.supportRichText && area == rect;
}

void Text::MeshKey::Take(const Text& t, float ppu, const Rect& rect) {
    text = t.text;
    font = t.font;
    fontSize = t.fontSize;
    fontStyle = t.fontStyle;
    alignment = t.alignment;
    horizontal = t.horizontalOverflow;
    vertical = t.verticalOverflow;
    lineSpacing = t.lineSpacing;
    pixelsPerUnit = ppu;
    richText = t.supportRichText;
    area = rect;
}

Text::Text() {
    color = Color::Black();
    raycastTarget = false;
}

float Text::preferredWidth() const {
    return PreferredSize(*this).x;
}

float Text::preferredHeight() const {
    return PreferredSize(*this).y;
}

void Text::PopulateMesh(UiMesh& mesh, float pixelsPerUnit) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty())
        return;
    Font* f = Font::Get(font, fontStyle);
    if (!f)
        return;
    const Rect area = rt->rect();
    if (!meshKey_.Matches(*this, pixelsPerUnit, area) || !mesh_.texture) {
        mesh_.Clear();
        TextSettings settings = SettingsOf(*this, f, pixelsPerUnit);
        settings.color = kLaidBaseColor;
        const TextLayout layout = LayoutText(text, settings, area);
        AppendGlyphQuads(layout, *f, pixelsPerUnit, mesh_);
        meshKey_.Take(*this, pixelsPerUnit, area);
    }
    mesh.texture = mesh_.texture;
    const auto base = uint32_t(mesh.vertices.size());
    for (const UiVertex& v : mesh_.vertices)
        mesh.vertices.push_back({v.position, v.uv, DrawnColor(v.color, color)});
    for (uint32_t index : mesh_.indices)
        mesh.indices.push_back(base + index);
}

}  // namespace engine
