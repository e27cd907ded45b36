#include "engine/render/CameraView.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

Mat4 CameraView::ViewMatrix() const { return glm::lookAtLH(position, position + Forward(), Up()); }

Mat4 CameraView::ProjectionMatrix(float aspect) const {
    aspect = std::max(aspect, 1e-4f);
    const float nearPlane = std::max(nearClip, 1e-4f);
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

Vec3 WorldToScreenPoint(const CameraView& camera, IVec2 screenSize, const Vec3& world) {
    const RectF vp = camera.ViewportPixels(screenSize);
    const Vec4 view = camera.ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = camera.ProjectionMatrix(vp.width / std::max(vp.height, 1.0f)) * view;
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
    const Vec3 nearPoint = unproject(-1.0f), farPoint = unproject(1.0f);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
