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
    const int a = int(anchor);
    const Vector2 share(float(a % 3) * 0.5f, 1.0f - float(a / 3) * 0.5f);
    return {screen.x - size.x * share.x, screen.y - size.y * share.y, size.x, size.y};
}

struct Visible {
    const TextMesh* mesh;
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
        const TextMesh& m = *v.mesh;
        Font* font = Font::Get(m.font, m.fontStyle);
        if (!font || m.fontSize <= 0)
            continue;
        const float lineUnits = float(m.fontSize) * m.characterSize / 10.0f;
        const float pixelsPerUnit = PixelsPerUnit(*camera, m.transform().position());
        const float scale =
            lineUnits * pixelsPerUnit / float(m.fontSize) * m.transform().lossyScale().y;
        if (scale <= 0.01f)
            continue;
        TextSettings settings{font,        m.fontSize,         scale,
                              m.alignment, WrapMode::Overflow, WrapMode::Overflow,
                              1.0f,        m.richText,         m.color};
        const Vector2 size = LayoutText(m.text, settings, {}).preferredSize;
        const Rect block = BlockAround({v.screen.x, v.screen.y}, size * scale, m.anchor);
        const Rect area{block.x / scale, block.y / scale, size.x, size.y};
        quads.Clear();
        AppendGlyphQuads(LayoutText(m.text, settings, area), *font, scale, quads);
        for (UiVertex& vertex : quads.vertices)
            vertex.position *= scale;
        batcher.AddScreenMesh(quads);
    }
}

}  // namespace engine
