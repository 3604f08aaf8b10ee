// An off-screen context with the renderer attached, and helpers to build a small scene.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace spindrop::test {

using Rgba = std::array<int, 4>;

class RenderTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A camera at (0, 0, -10) looking along +Z with a black background.
    engine::Camera& AddCamera(bool orthographic = false);
    engine::GameObject& AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                std::shared_ptr<engine::Material> material,
                                engine::Vector3 position);
    static std::shared_ptr<engine::Material> Unlit(engine::Color color);

    // The pixel at (x, y) with y counted from the top of the target.
    Rgba Pixel(int x, int y) const;
    void Render() { Frames(1); }

    std::unique_ptr<engine::render::GlContext> gl;
    int width = 64;
    int height = 64;
};

}  // namespace spindrop::test
