#include "engine/ui/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_batch.h"

namespace engine {
namespace {

// Screen pixels per world unit at `position` for `camera`.
float PixelsPerUnit(const Camera& camera, const Vector3& position) {
    const Vector3 up = camera.transform().up();
    const Vector3 a = camera.WorldToScreenPoint(position);
    const Vector3 b = camera.WorldToScreenPoint(position + up);
    return glm::length(Vector2(b.x - a.x, b.y - a.y));
}

// The text block's rectangle around the anchor point at `screen`.
Rect BlockAround(Vector2 screen, Vector2 size, TextAnchor anchor) {
    // Relies on TextAnchor's order, three columns by three rows from the top. UpperLeft (0) gives
    // the share (0, 1), so the block hangs below the point; LowerRight (8) gives (1, 0).
    const int a = int(anchor);
    const Vector2 share(float(a % 3) * 0.5f, 1.0f - float(a / 3) * 0.5f);
    return {screen.x - size.x * share.x, screen.y - size.y * share.y, size.x, size.y};
}

struct Visible {
    TextMesh* mesh;
    Vector3 screen;
};

// Enabled text meshes on active objects.
std::vector<TextMesh*>& Enabled() {
    static std::vector<TextMesh*> meshes;
    return meshes;
}

}  // namespace

void TextMesh::OnEnable() {
    Enabled().push_back(this);
}

void TextMesh::OnDisable() {
    std::erase(Enabled(), this);
}

void TextMesh::AddAll(UiBatcher& batcher) {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    // Kept between frames: the frame thread draws one frame at a time.
    static std::vector<Visible> visible;
    static UiMesh quads;
    visible.clear();
    for (TextMesh* mesh : Enabled()) {
        if (mesh->text.empty())
            continue;
        const Vector3 screen = camera->WorldToScreenPoint(mesh->transform().position());
        if (screen.z <= camera->nearClipPlane)
            continue;
        visible.push_back({mesh, screen});
    }
    // Farthest first; equal depths in creation order, as a scan of the scene gave them.
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
        if (a.screen.z != b.screen.z)
            return a.screen.z > b.screen.z;
        return a.mesh->GetInstanceID() < b.mesh->GetInstanceID();
    });
    for (const Visible& v : visible) {
        TextMesh& m = *v.mesh;
        if (!m.Layout())
            continue;
        const float lineUnits = float(m.fontSize) * m.characterSize / 10.0f;
        const float pixelsPerUnit = PixelsPerUnit(*camera, m.transform().position());
        const float scale =
            lineUnits * pixelsPerUnit / float(m.fontSize) * m.transform().lossyScale().y;
        if (scale <= 0.01f)
            continue;
        const Rect block = BlockAround({v.screen.x, v.screen.y}, m.laid_.size * scale, m.anchor);
        quads.Clear();
        quads.texture = m.laid_.quads.texture;
        for (const UiVertex& vertex : m.laid_.quads.vertices) {
            quads.vertices.push_back({block.min() + vertex.position * scale, vertex.uv,
                                      DrawnColor(vertex.color, m.color)});
        }
        quads.indices.assign(m.laid_.quads.indices.begin(), m.laid_.quads.indices.end());
        batcher.AddScreenMesh(quads);
    }
}

bool TextMesh::Laid::Matches(const TextMesh& m, const Font* f) const {
    return laidWith == f && text == m.text && font == m.font && fontStyle == m.fontStyle &&
           fontSize == m.fontSize && alignment == m.alignment && richText == m.richText;
}

bool TextMesh::Layout() {
    Font* f = Font::Get(font, fontStyle);
    if (!f || fontSize <= 0)
        return false;
    if (laid_.Matches(*this, f))
        return true;
    // At one unit a font pixel; the batcher's quads are scaled to the screen as drawn.
    TextSettings settings{f,         fontSize,           1.0f,
                          alignment, WrapMode::Overflow, WrapMode::Overflow,
                          1.0f,      richText,           kLaidBaseColor};
    // One layout whose lists keep their storage: a text that changes often (a score) is laid
    // out again without allocating.
    thread_local TextLayout layout;
    LayoutText(text, settings, {}, layout);
    laid_.size = layout.preferredSize;
    laid_.quads.Clear();
    LayoutText(text, settings, {0, 0, laid_.size.x, laid_.size.y}, layout);
    AppendGlyphQuads(layout, *f, 1.0f, laid_.quads);
    laid_.laidWith = f;
    laid_.text = text;
    laid_.font = font;
    laid_.fontStyle = fontStyle;
    laid_.fontSize = fontSize;
    laid_.alignment = alignment;
    laid_.richText = richText;
    return true;
}

}  // namespace engine
