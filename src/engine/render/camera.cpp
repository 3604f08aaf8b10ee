/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * The conversions build on one another: screen forms pass through pixelRect() to the viewport
 * forms, which use the view and projection matrices. Those are rebuilt on each call from the
 * transform and the public fields, so a changed field takes effect at once. The registry holds
 * plain pointers in enabling order, and both main() and allCameras() depend on that order.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> registry;
    return registry;
}

bool ByDepth(const Camera* a, const Camera* b) {
    return a->depth < b->depth;
}

}  // namespace

void Camera::OnEnable() {
    auto& registry = Registry();
    // A second OnEnable without an OnDisable must not add the camera again, or allCameras() would
    // list it twice.
    if (std::find(registry.begin(), registry.end(), this) == registry.end()) {
        registry.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

// Walks the registry in enabling order, so depth has no say in which tagged camera wins.
Camera* Camera::main() {
    for (Camera* c : Registry()) {
        if (c->CompareTag("MainCamera"))
            return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    // Copied into storage kept between calls and insertion-sorted: stable, so ties stay in
    // the order they were enabled, and allocation-free on a short list.
    static std::vector<Camera*> cameras;
    cameras = Registry();
    for (size_t i = 1; i < cameras.size(); ++i) {
        // The strict comparison stops at an equal depth: cameras A, B, C with depths 1, 0, 0 come
        // out as B, C, A.
        for (size_t j = i; j > 0 && ByDepth(cameras[j], cameras[j - 1]); --j)
            std::swap(cameras[j], cameras[j - 1]);
    }
    return cameras;
}

Rect Camera::pixelRect() const {
    // Not cut to the screen: a shaken rectangle moves the picture instead of squeezing it.
    const float w = float(Screen::width()), h = float(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    // Zero or less counts as unset, which is why ResetAspect stores 0.
    if (aspectOverride_ > 0)
        return aspectOverride_;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const Vector3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * a;
        // The NO form maps depth to -1..1, the range ViewportPointToRay assumes for its near and
        // far points. With size 5 and aspect 1.5 the view spans 15 by 10 units.
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // In perspective w is zero for a point level with the camera, so a tiny value keeps the
    // division finite. Behind the camera w is negative and x and y come out mirrored; callers tell
    // by the negative z.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Ray ray = ViewportPointToRay(viewport);
    // z is the depth along the camera's forward axis, not the distance along the ray, and
    // orthographic rays start at the near plane rather than at the camera.
    const Vector3 forward = transform().forward();
    const float along = glm::dot(ray.direction, forward);
    const float ahead = viewport.z - glm::dot(ray.origin - transform().position(), forward);
    // For z = 10 and a ray with along = 0.8, the point lies 12.5 along the ray. An orthographic
    // ray starting 0.3 ahead has 9.7 left to cover.
    const float distance = std::abs(along) > 1e-8f ? ahead / along : ahead;
    return ray.origin + ray.direction * distance;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float w = r.width > 0 ? r.width : 1.0f, h = r.height > 0 ? r.height : 1.0f;
    return ViewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Matrix4x4 inverse = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    // Unprojects the same viewport position at both ends of the depth range; the results are world
    // points only after the division by w.
    Vector4 nearPoint = inverse * Vector4(nx, ny, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(nx, ny, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const Vector3 direction = Vector3(farPoint) - Vector3(nearPoint);
    // Perspective rays start at the camera, orthographic ones on the near plane.
    const Vector3 origin = orthographic ? Vector3(nearPoint) : transform().position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float w = r.width > 0 ? r.width : 1.0f, h = r.height > 0 ? r.height : 1.0f;
    // The screen z is dropped because ViewportPointToRay reads only x and y.
    return ViewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h, 0.0f});
}

}  // namespace engine
