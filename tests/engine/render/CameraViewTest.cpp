#include <gtest/gtest.h>

#include "engine/render/CameraView.h"
#include "engine/render/QuadBuilder.h"

namespace engine {
namespace {

const IVec2 kScreen{200, 100};

CameraView CameraAt(ProjectionType projection) {
    CameraView camera;
    camera.position = {0, 0, -10};
    camera.projection = projection;
    return camera;
}

TEST(CameraViewTest, WorldAxesAppearLeftHandedOnScreen) {
    for (ProjectionType projection : {ProjectionType::Perspective, ProjectionType::Orthographic}) {
        SCOPED_TRACE(int(projection));
        const CameraView camera = CameraAt(projection);
        const Vec3 centre = WorldToScreenPoint(camera, kScreen, {0, 0, 0});
        EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
        EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
        EXPECT_GT(WorldToScreenPoint(camera, kScreen, {1, 0, 0}).x, centre.x);  // +X right
        EXPECT_LT(WorldToScreenPoint(camera, kScreen, {0, 1, 0}).y, centre.y);  // +Y up (screen y down)
        EXPECT_LT(WorldToScreenPoint(camera, kScreen, {0, 0, -20}).z, 0.0f);    // behind
    }
    // Turning the camera 90 degrees clockwise (seen from above) makes it look along +X.
    CameraView turned;
    turned.rotation = AngleAxis(90.0f, Vectors::Up);
    EXPECT_NEAR(WorldToScreenPoint(turned, kScreen, {5, 0, 0}).x, 100.0f, 1e-3f);
    EXPECT_GT(WorldToScreenPoint(turned, kScreen, {5, 0, 0}).z, 0.0f);
    EXPECT_GT(WorldToScreenPoint(turned, kScreen, {5, 0, -1}).x, 100.0f);  // -Z is now on the right
}

TEST(CameraViewTest, ScreenRayPassesThroughThePointSeenThere) {
    for (ProjectionType projection : {ProjectionType::Perspective, ProjectionType::Orthographic}) {
        SCOPED_TRACE(int(projection));
        CameraView camera = CameraAt(projection);
        camera.rotation = Euler(10.0f, 20.0f, 0.0f);
        camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
        const Vec3 world(1.0f, 2.0f, 3.0f);
        const Vec3 screen = WorldToScreenPoint(camera, kScreen, world);
        EXPECT_GE(screen.x, 100.0f);  // inside the right half viewport
        const Ray ray = ScreenPointToRay(camera, kScreen, Vec2(screen));
        const Vec3 toPoint = world - ray.origin;
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, toPoint)), 0.0f, 1e-3f * glm::length(toPoint));
        EXPECT_GT(glm::dot(ray.direction, toPoint), 0.0f);
    }
}

struct SphereCase {
    ProjectionType projection;
    Vec3 center;
    float radius;
    bool seen;
};

TEST(CameraViewTest, ASphereIsSeenWhenAnyPartOfItIsInsideTheViewVolume) {
    // The camera looks along +Z from z = -10: 60 degrees high, twice as wide (half 5.77 by 11.5
    // units at the origin), clipped at 0.3 and 1000; orthographic 10 by 5 units either side.
    const SphereCase cases[] = {
        {ProjectionType::Perspective, {0, 0, 0}, 0.0f, true},
        {ProjectionType::Perspective, {0, 0, -20}, 1.0f, false},     // behind
        {ProjectionType::Perspective, {0, 6.5f, 0}, 0.1f, false},    // above the top
        {ProjectionType::Perspective, {0, 6.5f, 0}, 1.0f, true},     // reaching in from above
        {ProjectionType::Perspective, {-12.5f, 0, 0}, 0.1f, false},  // left of the left side
        {ProjectionType::Perspective, {-12.5f, 0, 0}, 1.0f, true},
        {ProjectionType::Perspective, {0, 0, 995}, 1.0f, false},  // beyond the far plane
        {ProjectionType::Perspective, {0, 0, 995}, 10.0f, true},
        {ProjectionType::Perspective, {0, 0, -9.8f}, 0.0f, false},  // nearer than the near plane
        {ProjectionType::Perspective, {0, 0, -9.8f}, 0.2f, true},
        {ProjectionType::Orthographic, {0, 5.5f, 0}, 0.1f, false},
        {ProjectionType::Orthographic, {0, 5.5f, 0}, 1.0f, true},
        {ProjectionType::Orthographic, {10.5f, 0, 0}, 0.1f, false},
        {ProjectionType::Orthographic, {10.5f, 0, 0}, 1.0f, true},
        {ProjectionType::Orthographic, {0, 0, -20}, 1.0f, false},
    };
    for (const SphereCase& sphere : cases) {
        SCOPED_TRACE(testing::Message() << int(sphere.projection) << " at " << sphere.center.x << ", "
                                        << sphere.center.y << ", " << sphere.center.z << " radius " << sphere.radius);
        EXPECT_EQ(CameraAt(sphere.projection).SeesSphere(sphere.center, sphere.radius, 2.0f), sphere.seen);
    }
    // Turned to look along +X, the camera sees what lies that way.
    CameraView turned;
    turned.rotation = AngleAxis(90.0f, Vectors::Up);
    EXPECT_TRUE(turned.SeesSphere({5, 0, 0}, 0.1f, 2.0f));
    EXPECT_FALSE(turned.SeesSphere({0, 0, 5}, 0.1f, 2.0f));
}

TEST(QuadBuilderTest, BillboardsFaceTheCameraAndLinesKeepTheirWidth) {
    CameraView camera = CameraAt(ProjectionType::Perspective);
    camera.rotation = Euler(30.0f, 45.0f, 0.0f);
    const QuadFacing facing = QuadFacing::From(camera);
    std::vector<QuadVertex> quads;
    BillboardSet set;
    set.billboards.push_back({{1, 2, 3}, 2.0f, Colors::White, 30.0f});
    AppendBillboards(quads, set, facing);
    ASSERT_EQ(quads.size(), 4u);
    for (const QuadVertex& v : quads) {
        EXPECT_NEAR(glm::dot(v.position - Vec3(1, 2, 3), camera.Forward()), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(v.position - Vec3(1, 2, 3)), std::sqrt(2.0f), 1e-4f);
    }
    quads.clear();
    LineStrip line;
    line.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    line.width = 0.2f;
    AppendLineStrip(quads, line, QuadFacing::From(CameraAt(ProjectionType::Perspective)));
    ASSERT_EQ(quads.size(), 8u);  // one quad per segment
    EXPECT_NEAR(glm::distance(quads[0].position, quads[3].position), 0.2f, 1e-4f);
    EXPECT_NEAR(quads[0].position.y, 0.1f, 1e-4f);  // seen from -Z, the ribbon spreads along Y
}

TEST(QuadBuilderTest, OverlayQuadRotatesClockwiseAboutItsPivot) {
    OverlayQuad quad;
    quad.rect = {10, 10, 20, 10};
    quad.rotation = 90.0f;
    quad.pivot = {0.0f, 0.0f};
    std::vector<QuadVertex> quads;
    AppendOverlayQuad(quads, quad);
    // The top-right corner (30, 10) swings down to (10, 30).
    EXPECT_NEAR(quads[1].position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(quads[1].position.y, 30.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
