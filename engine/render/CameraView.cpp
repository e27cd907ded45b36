/*
 * Builds the view and projection matrices of a camera and converts between world points and
 * top-left screen pixels. Both conversions use the same viewport, aspect and matrices, so a ray
 * made from a projected point's pixel passes back through that point. SeesSphere works in camera
 * space without the projection matrix and repeats its field of view and aspect limits.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

// lookAtLH takes a target point rather than a direction, hence position plus Forward().
Mat4 CameraView::ViewMatrix() const { return glm::lookAtLH(position, position + Forward(), Up()); }

Mat4 CameraView::ProjectionMatrix(float aspect) const {
    aspect = std::max(aspect, 1e-4f);
    const float nearPlane = std::max(nearClip, 1e-4f);
    // The far plane is pushed beyond the near one, because the projection divides by their
    // difference: near 5 with far 2 gives a far plane of 5.001.
    const float farPlane = std::max(farClip, nearPlane + 1e-3f);
    if (projection == ProjectionType::Orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect, nearPlane, farPlane);
}

RectF CameraView::ViewportPixels(IVec2 screenSize) const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
            viewport.height * screenSize.y};
}

bool CameraView::SeesSphere(const Vec3& center, float radius, float aspect) const {
    const Vec3 view = Vec3(ViewMatrix() * Vec4(center, 1.0f));
    // The radius widens the depth range at both ends: with near 0.3 and radius 1, a centre at
    // depth -0.7 still counts.
    if (view.z < nearClip - radius || view.z > farClip + radius) return false;
    if (projection == ProjectionType::Orthographic) {
        return std::abs(view.x) <= orthographicSize * aspect + radius && std::abs(view.y) <= orthographicSize + radius;
    }
    // A side plane passes through the eye; the sphere is outside when its centre lies farther
    // than `radius` beyond it. Side normals point inwards: (-/+1, 0, tan) for the right and left.
    const float tanY = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
    const float tanX = tanY * std::max(aspect, 1e-4f);
    const auto inside = [radius](float across, float depth, float slope) {
        // The left side is the signed distance to the plane times the length of its unnormalised
        // normal, so the radius is scaled by that length too. With slope 1, depth 10 and across 11
        // the left side is -1, and a sphere passes from a radius of about 0.71.
        return (depth * slope - std::abs(across)) >= -radius * std::sqrt(1.0f + slope * slope);
    };
    return inside(view.x, view.z, tanX) && inside(view.y, view.z, tanY);
}

Vec3 WorldToScreenPoint(const CameraView& camera, IVec2 screenSize, const Vec3& world) {
    const RectF vp = camera.ViewportPixels(screenSize);
    const Vec4 view = camera.ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = camera.ProjectionMatrix(vp.width / std::max(vp.height, 1.0f)) * view;
    // For a perspective camera w is the view depth, which is zero for a point level with the eye.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const Vec2 ndc = Vec2(clip) / w;
    return {vp.x + (ndc.x * 0.5f + 0.5f) * vp.width, vp.y + (0.5f - ndc.y * 0.5f) * vp.height, view.z};
}

Ray ScreenPointToRay(const CameraView& camera, IVec2 screenSize, Vec2 screenPoint) {
    const RectF vp = camera.ViewportPixels(screenSize);
    const Vec2 ndc((screenPoint.x - vp.x) / std::max(vp.width, 1.0f) * 2.0f - 1.0f,
                   1.0f - (screenPoint.y - vp.y) / std::max(vp.height, 1.0f) * 2.0f);
    const Mat4 inverse = glm::inverse(camera.ProjectionMatrix(vp.width / std::max(vp.height, 1.0f)) *
                                      camera.ViewMatrix());
    const auto unproject = [&](float z) {
        const Vec4 p = inverse * Vec4(ndc, z, 1.0f);
        return Vec3(p) / p.w;
    };
    // In the NO clip convention -1 is the near plane and 1 the far plane.
    const Vec3 nearPoint = unproject(-1.0f), farPoint = unproject(1.0f);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
