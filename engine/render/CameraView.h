#pragma once
/// A camera as the renderer sees it: pose, projection, viewport and clearing, with the matrices
/// and the conversions between world points and screen pixels.
///
/// Conventions: the world is left-handed with Y up; a camera looks along its local +Z with +Y
/// up, so on screen +X is right, +Y is up and +Z goes into the screen. View and projection are
/// built with glm's left-handed functions (lookAtLH, perspectiveLH_NO, orthoLH_NO). Screen
/// positions are pixels with the origin at the top-left corner and +Y down, as for the UI.
#include "engine/render/RenderTypes.h"

namespace engine {

enum class ProjectionType { Perspective, Orthographic };

/// What a camera clears before drawing into its viewport.
enum class CameraClear {
    Color,  ///< colour and depth
    Depth,  ///< depth only: draws on top of the cameras before it
    Nothing,
};

struct CameraView {
    Vec3 position{0.0f};
    Quat rotation = IdentityQuat();
    ProjectionType projection = ProjectionType::Perspective;
    float fieldOfView = 60.0f;      ///< vertical, degrees (perspective)
    float orthographicSize = 5.0f;  ///< half the view's height in world units (orthographic)
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Cameras draw in ascending order; equal orders keep the order they were added in.
    int order = 0;
    /// Part of the screen drawn into, in fractions of its size (top-left origin).
    RectF viewport{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClear clear = CameraClear::Color;
    Color clearColor{0.19f, 0.3f, 0.47f, 1.0f};

    Vec3 Forward() const { return rotation * Vectors::Forward; }
    Vec3 Up() const { return rotation * Vectors::Up; }
    /// World to camera space (camera space: +X right, +Y up, +Z forward).
    Mat4 ViewMatrix() const;
    /// Camera space to clip space for a viewport of width / height `aspect`.
    Mat4 ProjectionMatrix(float aspect) const;
    /// The viewport in pixels of a screen of `screenSize` pixels.
    RectF ViewportPixels(IVec2 screenSize) const;
    /// Whether any part of the sphere at `center` with `radius` lies inside the view volume
    /// (between the clip planes and inside the sides) of a viewport of width / height `aspect`.
    bool SeesSphere(const Vec3& center, float radius, float aspect) const;
};

/// Where a world point appears: x and y in screen pixels (top-left origin), z its distance in
/// front of the camera along the view axis (negative behind the camera).
Vec3 WorldToScreenPoint(const CameraView& camera, IVec2 screenSize, const Vec3& world);

/// The world ray through a screen pixel: starts on the near plane, `direction` is unit length.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
};
Ray ScreenPointToRay(const CameraView& camera, IVec2 screenSize, Vec2 screenPoint);

}  // namespace engine
