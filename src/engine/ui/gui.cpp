/*
 * Draws labels and boxes at once by building a temporary mesh and handing it to the UiRenderer.
 * Both calls return early unless the renderer is drawing, then turn the top-left based rectangle
 * into the bottom-left based one that the layout and mesh code work in.
 */
#include "engine/ui/gui.h"

#include "engine/render/screen.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

Rect FromTopLeft(const Rect& r) {
    // The result's y is the lower edge: on a 1080-pixel-high screen, y 10 with height 20 becomes
    // 1080 - 10 - 20 = 1050.
    return {r.x, float(Screen::height()) - r.y - r.height, r.width, r.height};
}

}  // namespace

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
    UiRenderer& renderer = UiRenderer::Get();
    if (!renderer.drawing() || text.empty())
        return;
    Font* font = Font::Get(style.font, style.fontStyle);
    if (!font)
        return;
    TextSettings settings;
    settings.font = font;
    settings.fontSize = style.fontSize;
    settings.alignment = style.alignment;
    settings.horizontalOverflow = style.wordWrap ? WrapMode::Wrap : WrapMode::Overflow;
    // Vertical overflow is fixed, so text taller than the rectangle still gets drawn, whatever the
    // style says.
    settings.verticalOverflow = WrapMode::Overflow;
    settings.richText = style.richText;
    settings.color = style.textColor;
    const TextLayout layout = LayoutText(text, settings, FromTopLeft(rect));
    UiMesh mesh;
    // The rectangle is already in screen pixels, hence a scale of 1.
    AppendGlyphQuads(layout, *font, 1.0f, mesh);
    renderer.DrawImmediate(mesh);
}

void GUI::Box(const Rect& rect, const Color& color) {
    UiRenderer& renderer = UiRenderer::Get();
    if (!renderer.drawing())
        return;
    const Rect r = FromTopLeft(rect);
    UiMesh mesh;
    mesh.texture = &Sprite::WhiteTexture();
    // Corners go lower left, upper left, upper right, lower right; the second pair of each is in
    // texels of the white texture, not 0 to 1.
    const UiVertex corners[4] = {{r.min(), {0, 0}, color},
                                 {{r.x, r.yMax()}, {0, 4}, color},
                                 {r.max(), {4, 4}, color},
                                 {{r.xMax(), r.y}, {4, 0}, color}};
    mesh.AddQuad(corners);
    renderer.DrawImmediate(mesh);
}

}  // namespace engine
