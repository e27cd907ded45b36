// The camera component's screen conversions use Input's pixels (bottom-left origin, y up) and
// agree with the renderer's own top-left conversions.
#include <gtest/gtest.h>

#include "RenderSceneFixture.h"

namespace engine {
namespace {

// The camera looks along +Z from z = -10, which puts the world origin in the middle of the view,
// 10 units away.
class CameraComponentTest : public RenderSceneFixture {
protected:
    CameraComponentTest() { camera = AddCamera("Main", Vec3(0, 0, -10)); }
    Camera* camera;
};

TEST_F(CameraComponentTest, PointsAboveTheViewAxisAppearAboveTheCentreInInputPixels) {
    const Vec3 centre = camera->WorldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_NEAR(centre.x, kScreenWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, kScreenHeight / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);

    const Vec3 upRight = camera->WorldToScreenPoint(Vec3(1, 1, 0));
    EXPECT_GT(upRight.x, centre.x);
    EXPECT_GT(upRight.y, centre.y);  // y grows upwards, as Input's positions do

    // This is the free function, which counts y downwards from the top; the two heights therefore
    // add up to kScreenHeight.
    const Vec3 device = WorldToScreenPoint(camera->View(), {kScreenWidth, kScreenHeight}, Vec3(1, 1, 0));
    EXPECT_NEAR(upRight.y, kScreenHeight - device.y, 1e-3f);
    EXPECT_NEAR(upRight.x, device.x, 1e-3f);
}

TEST_F(CameraComponentTest, ScreenToWorldAndBackReturnToTheSamePixel) {
    // Turned on two axes, so the round trip cannot succeed by leaving out the rotation.
    camera->transform().SetEulerAngles(Vec3(20, 30, 0));
    struct Case {
        bool orthographic;
        // x and y are pixels and z is the depth in front of the camera; the distance check below
        // covers all three.
        Vec3 screen;
    };
    const Case cases[] = {
        {false, {10, 10, 5}},
        {false, {150, 90, 40}},
        {true, {10, 10, 5}},
        {true, {190, 20, 12}},
    };
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        const Vec3 world = camera->ScreenToWorldPoint(c.screen);
        const Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(glm::distance(back, c.screen), 0.0f, 2e-3f) << "orthographic " << c.orthographic;
    }
}

TEST_F(CameraComponentTest, ARayThroughAPixelPassesThroughWhatShowsThere) {
    const Vec3 target(2, -1, 3);
    const Vec3 pixel = camera->WorldToScreenPoint(target);
    const Ray ray = camera->ScreenPointToRay(pixel);
    const Vec3 toTarget = target - ray.origin;
    // The point on the ray nearest to the target. The projection holds only for a direction of
    // unit length.
    const Vec3 closest = ray.origin + ray.direction * glm::dot(toTarget, ray.direction);
    EXPECT_NEAR(glm::distance(closest, target), 0.0f, 1e-3f);

    // The bottom-left pixel's ray points down and to the left.
    const Ray corner = camera->ScreenPointToRay(Vec3(0, 0, 0));
    EXPECT_LT(corner.direction.x, 0.0f);
    EXPECT_LT(corner.direction.y, 0.0f);
}

TEST_F(CameraComponentTest, TheViewportRectCountsFromTheBottomLeft) {
    camera->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right quarter
    // The view axis now meets the middle of the quarter, 0.5 + 0.5 / 2 = 0.75 of the way along
    // each side.
    const Vec3 centre = camera->WorldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_NEAR(centre.x, kScreenWidth * 0.75f, 1e-3f);
    EXPECT_NEAR(centre.y, kScreenHeight * 0.75f, 1e-3f);
    // Both sides are halved, so the quarter keeps the 2 to 1 shape of the whole screen.
    EXPECT_NEAR(camera->aspect(), 2.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
