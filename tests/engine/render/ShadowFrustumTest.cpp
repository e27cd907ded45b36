// The shadow map's placement: it holds what the camera sees up to the shadow distance and the
// casters above it, and it moves in whole texels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShadowFrustum.h"

namespace engine {
namespace {

CameraView LevelCamera() {
    CameraView camera;
    camera.position = {2, 8, -12};
    camera.rotation = Euler(Vec3(30, 10, 0));
    return camera;
}

const Vec3 kSun = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));

Vec3 InMap(const ShadowFrustum& fit, const Vec3& world) { return Vec3(fit.lightViewProjection * Vec4(world, 1.0f)); }

bool Inside(const Vec3& clip) { return glm::all(glm::lessThanEqual(glm::abs(clip), Vec3(1.0f))); }

TEST(ShadowFrustumTest, HoldsWhatTheCameraSeesUpToTheDistanceAndTheCastersAboveIt) {
    const CameraView camera = LevelCamera();
    const ShadowFrustum fit = FitShadowFrustum(camera, 9.0f / 16.0f, kSun, 30.0f, 2048);
    const Vec3 ahead = camera.position + camera.Forward() * 25.0f;
    EXPECT_TRUE(Inside(InMap(fit, camera.position + camera.Forward() * 1.0f)));
    EXPECT_TRUE(Inside(InMap(fit, ahead)));
    EXPECT_TRUE(Inside(InMap(fit, ahead - kSun * 30.0f))) << "a caster 30 units towards the sun";
    EXPECT_FALSE(Inside(InMap(fit, camera.position + camera.Forward() * 80.0f)));
    // Nearer the light is smaller depth: a caster shadows what lies behind it.
    EXPECT_LT(InMap(fit, ahead - kSun * 5.0f).z, InMap(fit, ahead).z);
    EXPECT_GT(fit.texelSize, 0.0f);
}

TEST(ShadowFrustumTest, TheMapMovesInWholeTexelsAsTheCameraMoves) {
    CameraView camera = LevelCamera();
    const ShadowFrustum before = FitShadowFrustum(camera, 1.0f, kSun, 30.0f, 1024);
    camera.position += Vec3(0.37f, 0.0f, 0.21f);
    const ShadowFrustum after = FitShadowFrustum(camera, 1.0f, kSun, 30.0f, 1024);
    EXPECT_NEAR(after.texelSize, before.texelSize, 1e-6f);
    // A fixed world point lands on the same place within its texel.
    const Vec2 a = Vec2(InMap(before, Vec3(1, 0, 3))) * 512.0f;
    const Vec2 b = Vec2(InMap(after, Vec3(1, 0, 3))) * 512.0f;
    const Vec2 shift = b - a;
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
}

}  // namespace
}  // namespace engine
