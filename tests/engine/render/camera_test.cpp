/*
 * Checks how a camera maps between world space and the screen, how its viewport rectangle sets its
 * pixel area and aspect, and which cameras the static lookups return. AddCamera places an object
 * in the world and hands back its camera, which the tests then change and query directly, without
 * running a frame. The expected pixels rest on a default screen of 540 by 960.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace spindrop::test {
namespace {

using engine::Vector3;

class CameraTest : public EngineTest {
protected:
    engine::Camera& AddCamera(const char* name, Vector3 position, Vector3 euler) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        go.transform().SetEulerAngles(euler);
        return go.AddComponent<engine::Camera>();
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PointsAheadLandAtTheScreenCentreAtTheirDistance) {
    engine::Camera& camera = AddCamera("Cam", {0, 3, -10}, {0, 0, 0});
    // Depth is measured along the view direction: 5 - (-10) = 15. The point shares the camera's x
    // and y, so it lands at half of 540 and half of 960.
    const Vector3 screen = camera.WorldToScreenPoint({0, 3, 5});
    ExpectNear(screen, {270, 480, 15}, 1e-3f);
    // +X is right and +Y up on the screen, whose origin is the bottom-left.
    EXPECT_GT(camera.WorldToScreenPoint({1, 3, 5}).x, 270);
    EXPECT_GT(camera.WorldToScreenPoint({0, 4, 5}).y, 480);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothProjections) {
    engine::Camera& camera = AddCamera("Cam", {1, 2, -8}, {20, 30, 0});
    const Vector3 points[] = {{0, 0, 0}, {2, -1, 3}, {-3, 4, 1}};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const Vector3& p : points) {
            const Vector3 screen = camera.WorldToScreenPoint(p);
            // The z from WorldToScreenPoint is the depth that the way back needs, so the screen
            // point is passed on unchanged.
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 2e-3f);
            const engine::Ray ray = camera.ScreenPointToRay(screen);
            // The distance is taken from the ray's own origin, which need not be the camera's
            // position. The check also relies on a ray direction of unit length.
            const Vector3 toPoint = p - ray.origin;
            ExpectNear(ray.GetPoint(glm::length(toPoint)), p, 2e-3f);
        }
    }
}

TEST_F(CameraTest, ViewportRectFollowsTheScreenAndMayLeaveIt) {
    engine::Camera& camera = AddCamera("Cam", {0, 0, -10}, {0, 0, 0});
    camera.rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera.pixelRect(), (engine::Rect{270, 0, 270, 960}));
    EXPECT_FLOAT_EQ(camera.aspect(), 270.0f / 960.0f);
    // A shake moves the rectangle off the screen's edge without changing its shape.
    camera.rect = {-0.02f, 0.01f, 1, 1};
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
    // The world origin sits at the centre of the view and shifts with the rectangle: 270 - 10.8 =
    // 259.2.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).x, 270 - 0.02f * 540, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndAllCamerasRunInDepthOrder) {
    engine::Camera& ui = AddCamera("UiCam", {0, 0, 0}, {0, 0, 0});
    ui.depth = 5;
    engine::Camera& main = AddCamera("MainCam", {0, 0, 0}, {0, 0, 0});
    main.depth = -1;
    EXPECT_EQ(engine::Camera::main(), nullptr);
    main.gameObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), &main);
    // The UI camera was created first, so only sorting by depth puts -1 ahead of 5.
    EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{&main, &ui}));
    main.gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
}  // namespace spindrop::test
