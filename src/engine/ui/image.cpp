/*
 * Turns an image's rectangle, sprite and fill settings into textured quads and triangles.
 * PopulateMesh picks the sprite, fits the area and then branches: sliced images become up to nine
 * boxes, simple ones a single box, filled ones a cropped box or a fan of triangles around a hub.
 * Simple and filled shapes are worked out in a unit square, and QuadMapping turns each point into
 * a position and a texel together, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Maps normalised rectangle coordinates to positions and texels.
struct QuadMapping {
    Rect area;
    Rect texels;
    Color color;

    UiVertex At(Vector2 n) const {
        return {area.min() + n * area.size(), texels.min() + n * texels.size(), color};
    }
};

void AddBox(UiMesh& mesh, const QuadMapping& map, Vector2 lo, Vector2 hi) {
    const UiVertex corners[4] = {map.At(lo), map.At({lo.x, hi.y}), map.At(hi),
                                 map.At({hi.x, lo.y})};
    mesh.AddQuad(corners);
}

// Where a ray from `centre` at `degrees` leaves the unit square.
Vector2 EdgePoint(Vector2 centre, float degrees) {
    const Vector2 dir(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    float t = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the ray barely moves along is left out. At 180 degrees from (0.5, 0) the sine is
        // a tiny rounding error, and dividing by it would put the exit at distance 0, on the
        // centre itself.
        if (std::abs(dir[axis]) < 1e-6f)
            continue;
        const float bound = dir[axis] > 0 ? 1.0f : 0.0f;
        // The nearest border wins. From (0.5, 0.5) at 45 degrees both axes hit at about 0.707,
        // which gives the corner (1, 1).
        const float hit = (bound - centre[axis]) / dir[axis];
        if (hit >= 0)
            t = std::min(t, hit);
    }
    return glm::clamp(centre + dir * t, Vector2(0), Vector2(1));
}

// The fan's hub in the unit square and the arc that a full fill covers. A clockwise fill starts at
// `clockwiseStart` and its angles fall by up to `span`; a counter-clockwise one starts at the
// other end and its angles rise.
struct Sweep {
    Vector2 centre;
    float clockwiseStart;  // degrees, counter-clockwise from +X
    float span;
};

Sweep SweepFor(FillMethod method, int origin) {
    // A C++ remainder keeps its sign, so the extra step is what brings negative origins into the
    // tables' range: -1 becomes 3, and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        static const Sweep sweeps[4] = {
            {{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
        return sweeps[origin];
    }
    if (method == FillMethod::Radial180) {
        static const Sweep sweeps[4] = {{{0.5f, 0}, 180, 180},
                                        {{0, 0.5f}, 90, 180},
                                        {{0.5f, 1}, 0, 180},
                                        {{1, 0.5f}, -90, 180}};
        return sweeps[origin];
    }
    static const float starts[4] = {-90, 0, 90, 180};
    return {{0.5f, 0.5f}, starts[origin], 360};
}

void AddRadial(UiMesh& mesh, const QuadMapping& map, const Image& image, float amount) {
    const Sweep sweep = SweepFor(image.fillMethod, image.fillOrigin);
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const float start =
        image.fillClockwise ? sweep.clockwiseStart : sweep.clockwiseStart - sweep.span;
    // Radial360 from origin 0, clockwise, at 0.25 runs from -90 to -180 degrees. The corner at
    // -135 lies between, so the fan has two triangles, which cover the lower-left quarter.
    const float end = start + direction * sweep.span * amount;
    // The sweep's edge follows the square's border exactly when every corner passed is a
    // fan vertex.
    // Fixed room, as this runs for every drawn frame: the start, each of the four corners
    // at each of five turns, and the end.
    std::array<float, 22> angles;
    size_t count = 0;
    angles[count++] = start;
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - sweep.centre;
        // A Radial90 hub is itself a corner. It has no direction from the hub, and atan2 of two
        // zeros would add a false vertex angle.
        if (glm::length(d) < 1e-6f)
            continue;
        const float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 gives -180 to 180, while a sweep can reach down to -450, so each corner is tried
        // at whole turns to find the angle inside the sweep.
        for (float turn = -720; turn <= 720; turn += 360) {
            const float candidate = a + turn;
            const float along = (candidate - start) * direction;
            if (along > 0 && along < sweep.span * amount)
                angles[count++] = candidate;
        }
    }
    // The start stays first and the rest are ordered by distance along the sweep, whichever way it
    // turns. The end is appended after sorting, so neighbouring entries always bound one triangle.
    std::sort(angles.begin() + 1, angles.begin() + std::ptrdiff_t(count),
              [&](float x, float y) { return (x - start) * direction < (y - start) * direction; });
    angles[count++] = end;
    const UiVertex hub = map.At(sweep.centre);
    for (size_t i = 0; i + 1 < count; ++i) {
        const UiVertex a = map.At(EdgePoint(sweep.centre, angles[i]));
        const UiVertex b = map.At(EdgePoint(sweep.centre, angles[i + 1]));
        mesh.AddTriangle(hub, a, b);
    }
}

Rect FitAspect(Rect area, const Sprite& sprite) {
    const float spriteAspect = float(sprite.width()) / float(sprite.height());
    if (area.width <= 0 || area.height <= 0)
        return area;
    // The area is wider than the sprite, so the height is kept and the spare width split: a square
    // sprite in 200 x 100 becomes 100 x 100, moved right by 50.
    if (area.width / area.height > spriteAspect) {
        const float w = area.height * spriteAspect;
        return {area.x + (area.width - w) * 0.5f, area.y, w, area.height};
    }
    const float h = area.width / spriteAspect;
    return {area.x, area.y + (area.height - h) * 0.5f, area.width, h};
}

// Edge sizes of a sliced image in UI units, shrunk evenly on an axis too small for both.
Vector4 SliceBorders(const Sprite& sprite, float multiplier, Rect area) {
    // A multiplier of zero or less counts as 1.
    const float scale = multiplier > 0 ? 1.0f / multiplier : 1.0f;
    Vector4 b = sprite.border * scale;
    const float spans[2] = {area.width, area.height};
    for (int axis = 0; axis < 2; ++axis) {
        // Borders are ordered left, bottom, right, top, so an edge and its opposite are two apart.
        // Left 30 and right 10 on a width of 20 shrink by 0.5 to 15 and 5, which keeps the inner
        // cuts from crossing.
        const float sum = b[axis] + b[axis + 2];
        if (sum > spans[axis] && sum > 0) {
            const float shrink = std::max(spans[axis], 0.0f) / sum;
            b[axis] *= shrink;
            b[axis + 2] *= shrink;
        }
    }
    return b;
}

// Nine boxes: the corners keep their texels' size, the edges stretch one way, the middle
// both ways.
void AddSliced(UiMesh& mesh, const Image& image, const Sprite& sprite, Rect area) {
    const Vector4 b = SliceBorders(sprite, image.pixelsPerUnitMultiplier, area);
    const Rect tex = sprite.textureRect();
    const float xs[4] = {area.xMin(), area.xMin() + b.x, area.xMax() - b.z, area.xMax()};
    const float ys[4] = {area.yMin(), area.yMin() + b.y, area.yMax() - b.w, area.yMax()};
    // The texel cuts use the sprite's own border, not the scaled one, so a border drawn smaller
    // still shows all of its texels.
    const float us[4] = {tex.xMin(), tex.xMin() + sprite.border.x, tex.xMax() - sprite.border.z,
                         tex.xMax()};
    const float vs[4] = {tex.yMin(), tex.yMin() + sprite.border.y, tex.yMax() - sprite.border.w,
                         tex.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !image.fillCenter)
                continue;
            // Borders that take up the whole span leave no middle, and such empty boxes are
            // dropped.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            const UiVertex corners[4] = {
                {{xs[col], ys[row]}, {us[col], vs[row]}, image.color},
                {{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}, image.color},
                {{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}, image.color},
                {{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}, image.color}};
            mesh.AddQuad(corners);
        }
    }
}

}  // namespace

Sprite* Image::activeSprite() const {
    if (Sprite* over = overrideSprite.get())
        return over;
    return sprite.get();
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt)
        return;
    // With both anchors at one point the size delta is the size itself, not an addition to a
    // stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({float(s->width()), float(s->height())});
}

void Image::PopulateMesh(UiMesh& mesh, float /*pixelsPerUnit*/) const {
    const RectTransform* rt = rectTransform();
    if (!rt)
        return;
    const Sprite* s = activeSprite();
    const TextureSource& texture =
        s ? static_cast<const TextureSource&>(*s) : Sprite::WhiteTexture();
    // Set before any return for an empty fill, so the mesh then has a texture but no triangles.
    // The mesh only points at the texture.
    mesh.texture = &texture;
    Rect area = rt->rect();
    if (s && preserveAspect)
        area = FitAspect(area, *s);
    const Rect texels = s ? s->textureRect() : Rect{0, 0, 4, 4};
    const QuadMapping map{area, texels, color};
    // Slicing takes the whole rectangle, not the aspect-fitted area. Without a sprite there are no
    // borders, and the image is drawn as a plain box below.
    if (type == ImageType::Sliced && s) {
        AddSliced(mesh, *this, *s, rt->rect());
        return;
    }
    if (type != ImageType::Filled) {
        AddBox(mesh, map, {0, 0}, {1, 1});
        return;
    }
    // Clamped here because the field may hold any value, including one written by an animation
    // clip.
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0)
        return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Only 1 means the far side; any other origin fills from the near one. At 0.25 from
            // the right, the box spans 0.75 to 1.
            if (fillOrigin == 1) {
                AddBox(mesh, map, {1 - amount, 0}, {1, 1});
            } else {
                AddBox(mesh, map, {0, 0}, {amount, 1});
            }
            return;
        case FillMethod::Vertical:
            if (fillOrigin == 1) {
                AddBox(mesh, map, {0, 1 - amount}, {1, 1});
            } else {
                AddBox(mesh, map, {0, 0}, {1, amount});
            }
            return;
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            // A full sweep covers the whole square, so one box replaces the fan.
            if (amount >= 1) {
                AddBox(mesh, map, {0, 0}, {1, 1});
            } else {
                AddRadial(mesh, map, *this, amount);
            }
            return;
    }
}

bool Image::SetAnimatedProperty(std::string_view property, float value) {
    if (property == "m_FillAmount" || property == "fillAmount") {
        fillAmount = value;
        return true;
    }
    // Other names go on to the colour channels, so false means that neither class knows the
    // property.
    return Graphic::SetAnimatedProperty(property, value);
}

}  // namespace engine
