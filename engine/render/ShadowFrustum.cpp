/*
 * Fits an orthographic light view around the part of the camera's view that receives shadows. The
 * view slice is unprojected to eight world corners, enclosed in a sphere, and seen from a point
 * pulled back against the light so that casters outside the view are still caught. The projection
 * is then nudged onto the texel grid.
 */
#include "engine/render/ShadowFrustum.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

ShadowFrustum FitShadowFrustum(const CameraView& camera, float aspect, const Vec3& lightDirection, float distance,
                               int mapSize, float casterReach) {
    CameraView slice = camera;
    // The 0.01 keeps the slice from having zero depth, which would make the matrix impossible to
    // invert.
    slice.farClip = std::clamp(distance, camera.nearClip + 0.01f, std::max(camera.farClip, camera.nearClip + 0.01f));
    const Mat4 toWorld = glm::inverse(slice.ProjectionMatrix(aspect) * slice.ViewMatrix());
    Vec3 corners[8];
    Vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        const Vec4 ndc(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f);
        const Vec4 world = toWorld * ndc;
        corners[i] = Vec3(world) / world.w;
        centre += corners[i] / 8.0f;
    }
    float radius = 0.0f;
    for (const Vec3& corner : corners) radius = std::max(radius, glm::length(corner - centre));
    // Rounds up to sixteenths: 10.03 becomes 10.0625.
    radius = std::ceil(radius * 16.0f) / 16.0f;  // a steady size, whatever rounding the corners had

    const Vec3 direction = glm::normalize(lightDirection);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // uses Z.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 1.0f, 0.0f);
    const float back = radius + casterReach;
    const Mat4 view = glm::lookAtLH(centre - direction * back, centre, up);
    Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);

    // Move the map by less than a texel so that the world origin falls on a texel corner.
    const float half = float(mapSize) * 0.5f;
    const Vec4 origin = projection * view * Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const Vec2 texels = Vec2(origin) * half;
    // With 1024 texels, an origin at 100.3 moves by -0.3 / 512 in clip units.
    const Vec2 offset = (glm::round(texels) - texels) / half;
    projection[3][0] += offset.x;
    projection[3][1] += offset.y;
    return {projection * view, 2.0f * radius / float(mapSize)};
}

}  // namespace engine
