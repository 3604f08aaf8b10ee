/*
 * Sets up an off-screen target for drawing tests and builds the small scenes they look at. SetUp
 * creates the context and attaches it to the shared renderer; a test then adds a camera and
 * meshes, renders a frame and reads single pixels back. The fixture owns the context and the
 * renderer only borrows it, which fixes the order of teardown.
 */
#include "render_fixture.h"

namespace spindrop::test {

void RenderTest::SetUp() {
    EngineTest::SetUp();
    gl = engine::render::GlContext::Create({.width = width, .height = height, .offscreen = true});
    ASSERT_NE(gl, nullptr) << "no off-screen GL context";
    engine::render::Renderer::Get().Attach(gl.get());
}

void RenderTest::TearDown() {
    // Detach first, so that the renderer never holds a pointer to a destroyed context.
    engine::render::Renderer::Get().Attach(nullptr);
    gl.reset();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    EngineTest::TearDown();
}

engine::Camera& RenderTest::AddCamera(bool orthographic) {
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    // The tag is what makes Camera::main() find this camera.
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.orthographic = orthographic;
    camera.backgroundColor = engine::Color::Black();
    return camera;
}

engine::GameObject& RenderTest::AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                        std::shared_ptr<engine::Material> material,
                                        engine::Vector3 position) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition(position);
    // The mesh and its material sit on two components of one object, and drawing needs both.
    go.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    go.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(material)};
    return go;
}

// Without lighting a pixel shows the material's colour itself, so tests can compare exact values.
std::shared_ptr<engine::Material> RenderTest::Unlit(engine::Color color) {
    auto material = std::make_shared<engine::Material>("Unlit/Color");
    material->SetColor("_Color", color);
    return material;
}

Rgba RenderTest::Pixel(int x, int y) const {
    const std::vector<uint8_t> rgba = gl->ReadPixels();
    // Uses the context's current width, not the fixture's field, so it stays right after a resize:
    // (64, 32) on a target 128 wide starts at (32 * 128 + 64) * 4 = 16640. The point must lie
    // inside the target.
    const size_t i = (size_t(y) * size_t(gl->width()) + size_t(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

}  // namespace spindrop::test
