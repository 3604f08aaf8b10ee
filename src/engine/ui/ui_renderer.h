// Draws the UI with OpenGL ES 3 as the renderer's overlay pass: the canvases by sorting
// order, batched (one shader; a draw per run of graphics sharing a texture and clip), then
// whatever immediate-mode GUI calls draw during OnGUI. Without a GL context (headless)
// nothing is drawn and the UI logic is unaffected.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/ui_batch.h"

namespace engine {

class UiRenderer {
public:
    static UiRenderer& Get();
    // Registers the overlay pass and the once-a-frame pose sync of the rectangles
    // (RectTransform::SyncAllPoses), once; canvases call it when they wake.
    static void Install();
    ~UiRenderer();

    // Draw calls the UI made in the last rendered frame.
    int lastDrawCalls() const { return lastDrawCalls_; }
    // Textures sent to the GPU since its objects were made (a texture in use goes once).
    int64_t textureUploads() const;
    // Whether a frame is being drawn now (immediate-mode calls draw only then).
    bool drawing() const { return drawing_; }
    // Draws screen-pixel triangles at once; only while drawing.
    void DrawImmediate(const UiMesh& mesh);

private:
    struct Gpu;
    UiRenderer();
    void DrawFrame(int width, int height);
    void Flush(std::span<const UiBatch> batches);
    void Release();

    std::unique_ptr<Gpu> gpu_;
    UiBatcher batcher_;
    UiBatcher immediate_;  // one immediate-mode draw at a time
    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
