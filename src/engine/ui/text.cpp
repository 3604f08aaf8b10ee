/*
 * Turns a text element's fields into layout settings, has LayoutText place the glyphs, and copies
 * the resulting quads into the caller's mesh. Measuring, overflow checks, the best-fit search and
 * mesh building share one layout per thread, so a result must be read before the next layout runs.
 * Separate keys guard the cached preferred size and the cached mesh: Matches tells whether the
 * cache still holds, and Take records the inputs after a rebuild. Colour is in neither key; it is
 * applied while the quads are copied.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// The values are positional and must follow the field order of TextSettings; swapping the two wrap
// modes would still compile.
TextSettings SettingsOf(const Text& t, Font* font, float pixelsPerUnit) {
    return {font,          t.fontSize,           pixelsPerUnit,
            t.alignment,   t.horizontalOverflow, t.verticalOverflow,
            t.lineSpacing, t.supportRichText,    t.color};
}

// One layout whose lists keep their storage, for the layouts read at once and dropped.
TextLayout& KeptLayout() {
    thread_local TextLayout layout;
    return layout;
}

Vector2 PreferredSize(const Text& t) {
    Font* font = Font::Get(t.font, t.fontStyle);
    if (!font)
        return {0, 0};
    TextSettings settings = SettingsOf(t, font, 1.0f);
    // With both modes on Overflow, the empty area passed below changes neither the line breaks nor
    // the preferred size.
    settings.horizontalOverflow = WrapMode::Overflow;
    settings.verticalOverflow = WrapMode::Overflow;
    LayoutText(t.text, settings, {}, KeptLayout());
    return KeptLayout().preferredSize;
}

bool OverflowsAt(const Text& t, Font* font, int size, float pixelsPerUnit, const Rect& area) {
    TextSettings settings = SettingsOf(t, font, pixelsPerUnit);
    settings.fontSize = size;
    LayoutText(t.text, settings, area, KeptLayout());
    return KeptLayout().overflows;
}

// The largest size from the minimum up to fontSize whose layout fits; sizes that fit form
// a prefix, so a binary search finds it.
int FittedSize(const Text& t, Font* font, float pixelsPerUnit, const Rect& area) {
    if (!t.resizeTextForBestFit || t.text.empty())
        return t.fontSize;
    // The minimum is taken as fitting without a test, so it is the answer when nothing fits; a
    // minimum above fontSize yields fontSize. For 10 to 14 the bounds start at 10 and 15: if 12
    // fits and 13 does not, the result is 12.
    int fits = std::min(t.resizeTextMinSize, t.fontSize);
    int over = t.fontSize + 1;
    while (over - fits > 1) {
        const int mid = fits + (over - fits) / 2;
        if (OverflowsAt(t, font, mid, pixelsPerUnit, area))
            over = mid;
        else
            fits = mid;
    }
    return fits;
}

}  // namespace

bool Text::MeshKey::Matches(const Text& t, float ppu, const Rect& rect) const {
    return text == t.text && font == t.font && fontSize == t.fontSize && fontStyle == t.fontStyle &&
           alignment == t.alignment && horizontal == t.horizontalOverflow &&
           vertical == t.verticalOverflow && lineSpacing == t.lineSpacing && pixelsPerUnit == ppu &&
           richText == t.supportRichText && bestFit == t.resizeTextForBestFit &&
           minSize == t.resizeTextMinSize && area == rect;
}

// Has to store the same fields that Matches compares, or a changed input would go unnoticed or
// force a rebuild each time.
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
    bestFit = t.resizeTextForBestFit;
    minSize = t.resizeTextMinSize;
    area = rect;
}

Text::Text() {
    color = Color::Black();
    raycastTarget = false;
}

Vector2 Text::CachedPreferredSize() const {
    // A fresh key has pixelsPerUnit 0, so the first call always measures.
    if (!preferredKey_.Matches(*this, 1.0f, {})) {
        preferred_ = PreferredSize(*this);
        preferredKey_.Take(*this, 1.0f, {});
    }
    return preferred_;
}

float Text::preferredWidth() const {
    return CachedPreferredSize().x;
}

float Text::preferredHeight() const {
    return CachedPreferredSize().y;
}

int Text::FittedFontSize() const {
    const RectTransform* rt = rectTransform();
    Font* f = Font::Get(font, fontStyle);
    return rt && f ? FittedSize(*this, f, 1.0f, rt->rect()) : fontSize;
}

bool Text::Overflows() const {
    const RectTransform* rt = rectTransform();
    Font* f = Font::Get(font, fontStyle);
    // An empty text still lays out as one empty line, which a very low rectangle would report as
    // dropped.
    if (!rt || !f || text.empty())
        return false;
    return OverflowsAt(*this, f, FittedFontSize(), 1.0f, rt->rect());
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
        // The search overwrites the shared layout, so it must finish before the final LayoutText
        // below.
        settings.fontSize = FittedSize(*this, f, pixelsPerUnit, area);
        settings.color = kLaidBaseColor;
        LayoutText(text, settings, area, KeptLayout());
        AppendGlyphQuads(KeptLayout(), *f, pixelsPerUnit, mesh_);
        meshKey_.Take(*this, pixelsPerUnit, area);
    }
    mesh.texture = mesh_.texture;
    // The caller's mesh may already hold vertices, so the cached indices are shifted: after 8
    // vertices, index 2 becomes 10.
    const auto base = uint32_t(mesh.vertices.size());
    for (const UiVertex& v : mesh_.vertices)
        mesh.vertices.push_back({v.position, v.uv, DrawnColor(v.color, color)});
    for (uint32_t index : mesh_.indices)
        mesh.indices.push_back(base + index);
}

}  // namespace engine
