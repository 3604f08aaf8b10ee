/*
 * Gathers the frame's UI triangles into batches that can each go out as one draw. Add builds a
 * graphic's mesh in its own space, moves it to screen pixels and tints it; AddScreenMesh then gets
 * a batch from BatchFor and appends to it. The order of calls is the drawing order, and Clear
 * makes the batches ready for refilling.
 */
#include "engine/ui/ui_batch.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Strict comparisons: rectangles that only share an edge, such as x 0..10 and 10..20, do not
// overlap, so they may swap drawing order.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

}  // namespace

void UiBatcher::Clear() {
    for (size_t i = 0; i < used_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
    }
    used_ = 0;
}

// Searches from the newest batch back. With A at x 0..10 and B at 20..30 on the same row, a
// graphic that matches A and lies at 40..50 passes B and joins A; at 25..35 it hits B and gets a
// new batch. The returned reference holds until the next call, which may grow the vector.
UiBatch& UiBatcher::BatchFor(const TextureSource* texture, bool clipped, const Rect& clip,
                             const Rect& bounds) {
    for (size_t i = used_; i-- > 0;) {
        UiBatch& batch = batches_[i];
        if (batch.texture == texture && batch.clipped == clipped &&
            (!clipped || batch.clip == clip)) {
            batch.bounds = Union(batch.bounds, bounds);
            return batch;
        }
        if (Overlaps(batch.bounds, bounds))
            break;
    }
    if (used_ == batches_.size())
        batches_.emplace_back();
    UiBatch& batch = batches_[used_++];
    batch.texture = texture;
    batch.clipped = clipped;
    batch.clip = clip;
    batch.bounds = bounds;
    return batch;
}

void UiBatcher::Add(const Graphic& graphic, const UiState& state) {
    const RectTransform* rt = graphic.rectTransform();
    const Canvas* canvas = graphic.canvas();
    if (!rt || !canvas || state.alpha <= 0)
        return;
    scratch_.Clear();
    // UiMesh::Clear leaves the texture as it was, so without this a graphic that sets none would
    // take the previous graphic's.
    scratch_.texture = nullptr;
    graphic.PopulateMesh(scratch_, canvas->scaleFactor());
    if (scratch_.vertices.empty() || !scratch_.texture)
        return;
    const Matrix2D toScreen = rt->localToScreen();
    Color tint = graphic.stateTint;
    tint.a *= state.alpha;
    for (UiVertex& v : scratch_.vertices) {
        v.position = TransformPoint2D(toScreen, v.position);
        v.color = Multiply(v.color, tint);
    }
    AddScreenMesh(scratch_, state.clipped, state.clip);
}

void UiBatcher::AddScreenMesh(const UiMesh& mesh, bool clipped, const Rect& clip) {
    if (mesh.vertices.empty() || !mesh.texture)
        return;
    Vector2 lo = mesh.vertices.front().position;
    Vector2 hi = lo;
    for (const UiVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    UiBatch& batch = BatchFor(mesh.texture, clipped, clip, Rect::MinMax(lo, hi));
    // Taken before the insert: with 4 vertices already in the batch, the mesh's index 2 becomes 6.
    const auto base = uint32_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (uint32_t index : mesh.indices)
        batch.indices.push_back(base + index);
}

void UiBatcher::AddAllCanvases() {
    CanvasesInDrawOrder(canvases_);
    for (Canvas* canvas : canvases_) {
        ForEachGraphic(*canvas, [this](Graphic& g, const UiState& state) { Add(g, state); });
    }
}

}  // namespace engine
