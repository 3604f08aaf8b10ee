// A view of the world drawn into a rectangle of the screen. Cameras draw in `depth`
// order (lowest first); the enabled camera tagged "MainCamera" is Camera::main().
// Screen points are pixels with the origin at the bottom-left; their z is the distance
// in world units in front of the camera.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Viewport in fractions of the screen.
    Rect rect{0, 0, 1, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0;
    int cullingMask = ~0;  // bit n set: objects on layer n are drawn
    // Set: the camera draws into this texture when it is requested, never onto the screen,
    // and its viewport fractions are of the texture.
    Ref<RenderTexture> targetTexture;

    // Width over height of the viewport, unless set with SetAspect.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0; }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const { return int(pixelRect().width); }
    int pixelHeight() const { return int(pixelRect().height); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in depth order (ties in the order they were
    // enabled). The list is the engine's own, valid until the next call.
    static const std::vector<Camera*>& allCameras();

private:
    float aspectOverride_ = 0;
};

}  // namespace engine
