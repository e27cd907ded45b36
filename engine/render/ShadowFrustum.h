#pragma once
/// Where the directional light's shadow map lies: an orthographic view along the light that
/// covers what a camera sees up to a distance, fitted around a sphere so its size does not
/// change as the camera turns, and moved in whole texels so shadow edges do not crawl as the
/// camera moves.
#include "engine/render/CameraView.h"

namespace engine {

struct ShadowFrustum {
    /// World to the map's clip space (x, y, depth in -1..1).
    Mat4 lightViewProjection{1.0f};
    /// Width of one map texel in world units.
    float texelSize = 0.0f;
};

/// The map for `camera` (viewport width / height `aspect`) lit along `lightDirection` (the way
/// the light travels), covering the camera's view from its near plane to `distance` and
/// everything up to `casterReach` further towards the light, in a map of `mapSize` texels.
ShadowFrustum FitShadowFrustum(const CameraView& camera, float aspect, const Vec3& lightDirection, float distance,
                               int mapSize, float casterReach = 40.0f);

}  // namespace engine
