// Every scene-set value of the game in one place: the tower's geometry, the ball, the
// camera, the input and the physics, tuned in the window so that a bounce rises about one
// platform spacing, a swipe turns a quarter and early levels are easy.
#pragma once

#include "engine/core/math.h"

namespace scene::tuning {

// Tower.
inline constexpr float kPoleRadius = 1.6f;
inline constexpr float kRingInner = 1.9f;
inline constexpr float kRingOuter = 8.2f;
inline constexpr float kRingThickness = 1.1f;
inline constexpr float kFirstPlatformY = 0.0f;
inline constexpr float kFirstBuildY = -15.0f;  // Base.currentYOffset at the start
inline constexpr int kTemplatesPerPool = 3;
inline constexpr float kEdgeBandWidth = 0.9f;  // a deadly piece's bright rim
inline constexpr float kEdgeBandHeight = 0.12f;

// Ball: at a fixed place in front of the pole, seen from the camera.
inline constexpr float kBallScale = 1.816f;  // the revive's scale is the ball's own
inline constexpr float kBallMeshRadius = 0.7f;
inline constexpr engine::Vector3 kBallStart{0, 4.0f, -5.0f};
// Strong gravity: the fixed bounce speed of 60 rises about one spacing (15) against it
// and the drag; the start speed of 10 is a small hop.
inline constexpr float kGravity = 95.0f;
inline constexpr float kStartDrag = 0.8f;
inline constexpr float kFinalDrag = 1.2f;

// Camera: behind and above the ball, looking down the tower; high and wide enough that the
// top of a bounce stays under the score and the next platform shows above the banner.
inline constexpr float kCameraYOffset = 30.0f;
inline constexpr float kCameraPitch = 30.0f;
inline constexpr float kCameraFov = 44.0f;

// Input: degrees per screen width, so a swipe of a quarter screen turns a quarter.
inline constexpr float kRotateSpeed = 360.0f;
inline constexpr float kMaxRotSpeed = 60.0f;  // pixels per frame
inline constexpr float kMinSwipeDistX = 0.004f;

}  // namespace scene::tuning
