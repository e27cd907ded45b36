/*
 * Checks the built-in primitive meshes against a table of expected bounds, and checks that index
 * validation catches broken meshes. The table drives one loop that looks at validity first, then
 * bounds, then vertices, then triangles, because the later steps index into the mesh and rely on
 * the earlier ones having passed.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshData.h"

namespace engine {
namespace {

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    Vec3 min, max;
    bool closed;  // normals point away from the centre
};

// Sizes are in local units around the origin: capsule and cylinder are 2 tall and 1 wide, the
// plane is 10 by 10 in XZ, and the quad is 1 by 1 in XY.
const PrimitiveCase kPrimitives[] = {
    {"cube", PrimitiveType::Cube, Vec3(-0.5f), Vec3(0.5f), true},
    {"sphere", PrimitiveType::Sphere, Vec3(-0.5f), Vec3(0.5f), true},
    {"capsule", PrimitiveType::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {"cylinder", PrimitiveType::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
    {"plane", PrimitiveType::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false},
    {"quad", PrimitiveType::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, false},
};

TEST(MeshDataTest, PrimitivesHaveTheirSizeUnitNormalsAndOutwardClockwiseFaces) {
    for (const PrimitiveCase& c : kPrimitives) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = MakePrimitive(c.type);
        ASSERT_TRUE(mesh.IsValid());
        ASSERT_GT(mesh.TriangleCount(), 0u);
        Vec3 min, max;
        mesh.Bounds(min, max);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(min[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(max[axis], c.max[axis], 1e-4f);
        }
        for (const Vertex& v : mesh.vertices) {
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            // A vertex at the centre has no outward direction to compare with, so it is left out.
            if (c.closed && glm::length(v.position) > 1e-4f) {
                ASSERT_GE(glm::dot(v.normal, v.position), -1e-4f);
            }
            ASSERT_GE(v.uv.x, 0.0f);
            ASSERT_LE(v.uv.y, 1.0f);
        }
        // Front faces wind clockwise seen from outside: in our left-handed coordinates
        // (b - a) x (c - a) then points the way the vertex normals do.
        int checked = 0;
        // Reading i + 1 and i + 2 stays in bounds because IsValid has already established that the
        // index count is a multiple of 3.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
            const Vertex& d = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // degenerate triangle at a pole
            // The summed normals stand for the average direction, so smooth shading, where the
            // three normals differ, passes as well.
            ASSERT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
            ++checked;
        }
        // Guards against a mesh whose triangles were all skipped as degenerate, which would
        // otherwise pass unchecked.
        EXPECT_GT(checked, 0);
    }
}

TEST(MeshDataTest, IsValidRejectsBadIndices) {
    MeshData mesh = MakeQuad();
    mesh.indices.push_back(0);
    EXPECT_FALSE(mesh.IsValid());  // not a multiple of 3
    // Two more indices bring the count back to a multiple of 3, so the index 99 is the remaining
    // reason to reject the mesh.
    mesh.indices.push_back(1);
    mesh.indices.push_back(99);
    EXPECT_FALSE(mesh.IsValid());  // out of range
}

}  // namespace
}  // namespace engine
