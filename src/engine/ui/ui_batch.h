// Turns the UI into as few draws as possible: every graphic's triangles in screen pixels.
// A graphic joins the latest batch with its texture and clip rectangle unless something
// drawn after that batch overlaps it, so what is on top stays on top.
#pragma once

#include <span>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;
class Graphic;
struct UiState;

struct UiBatch {
    const TextureSource* texture = nullptr;
    bool clipped = false;
    Rect clip;
    Rect bounds;                     // of the vertices, screen pixels
    std::vector<UiVertex> vertices;  // screen pixels, texels
    std::vector<uint32_t> indices;
};

class UiBatcher {
public:
    // Appends one graphic, drawn after everything added before it.
    void Add(const Graphic& graphic, const UiState& state);
    // Appends triangles already in screen pixels.
    void AddScreenMesh(const UiMesh& mesh, bool clipped = false, const Rect& clip = {});
    // Every canvas, lowest sorting order first.
    void AddAllCanvases();

    std::span<const UiBatch> batches() const { return {batches_.data(), used_}; }
    // Empties the batches but keeps their storage for the next frame.
    void Clear();

private:
    UiBatch& BatchFor(const TextureSource* texture, bool clipped, const Rect& clip,
                      const Rect& bounds);

    std::vector<UiBatch> batches_;  // the first `used_` are this frame's
    size_t used_ = 0;
    UiMesh scratch_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine
