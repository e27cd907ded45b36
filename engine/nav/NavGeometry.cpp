#include "engine/nav/NavGeometry.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

/// Local corner `i` of a box: bit 0 picks +x, bit 1 +y, bit 2 +z.
Vec3 LocalCorner(int i, const Vec3& center, const Vec3& half) {
    return center + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
}

Vec3 WorldDirection(const Transform& transform, const Vec3& local) {
    return Vec3(transform.localToWorldMatrix() * Vec4(local, 0.0f));
}

}  // namespace

std::array<Vec3, 8> NavGeometry::BoxCorners(const Transform& transform, const Vec3& center, const Vec3& size) {
    const Vec3 half = glm::abs(size) * 0.5f;
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = transform.TransformPoint(LocalCorner(i, center, half));
    return corners;
}

void NavGeometry::AddBox(const Transform& transform, const Vec3& center, const Vec3& size) {
    const std::array<Vec3, 8> c = BoxCorners(transform, center, size);
    // Each face: its corners in order round the edge, and its local outward axis.
    struct Face {
        int corners[4];
        Vec3 axis;
    };
    static constexpr Face kFaces[6] = {
        {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 4, 5, 1}, {0, -1, 0}}, {{1, 5, 7, 3}, {1, 0, 0}},
        {{0, 2, 6, 4}, {-1, 0, 0}}, {{4, 6, 7, 5}, {0, 0, 1}},  {{0, 1, 3, 2}, {0, 0, -1}},
    };
    for (const Face& face : kFaces) {
        AddQuad(c[face.corners[0]], c[face.corners[1]], c[face.corners[2]], c[face.corners[3]],
                WorldDirection(transform, face.axis));
    }
}

void NavGeometry::AddPlane(const Transform& transform, const Vec3& center, const Vec3& size) {
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 a = transform.TransformPoint(center + Vec3(-half.x, 0.0f, -half.z));
    const Vec3 b = transform.TransformPoint(center + Vec3(-half.x, 0.0f, half.z));
    const Vec3 c = transform.TransformPoint(center + Vec3(half.x, 0.0f, half.z));
    const Vec3 d = transform.TransformPoint(center + Vec3(half.x, 0.0f, -half.z));
    // A plane is walked on from whichever side faces up.
    const Vec3 normal = WorldDirection(transform, Vectors::Up);
    AddQuad(a, b, c, d, normal.y < 0.0f ? -normal : normal);
}

void NavGeometry::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward) {
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c, d});
    // Recast's normal of triangle (v0, v1, v2) is cross(v1 - v0, v2 - v0).
    const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0.0f;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int k = order[flip ? 5 - i : i];
        m_indices.push_back(base + k);
    }
}

}  // namespace engine
