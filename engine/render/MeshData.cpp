#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Adds the two triangles of the quad a-b-c-d, given clockwise seen from its front.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// A flat grid of (cells+1)^2 vertices spanning `right` and `up` from `origin`, facing `normal`.
// right x up must point away from the front for the winding to come out clockwise; we pick
// callers' axes so that, looking at the front, `right` points right and `up` points up.
void AddGrid(MeshData& mesh, Vec3 origin, Vec3 right, Vec3 up, Vec3 normal, int cells) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float u = float(i) / cells, v = float(j) / cells;
            mesh.vertices.push_back({origin + right * u + up * v, normal, {u, v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const std::uint32_t bl = base + j * row + i;
            // bottom-left, top-left, top-right, bottom-right: clockwise seen from the front.
            AddQuad(mesh, bl, bl + row, bl + row + 1, bl + 1);
        }
    }
}

// A ring of vertices at height y, radius r; normals given by `normalAt` for each direction.
// Seen from outside, the column at angle a (from +Z towards +X, clockwise from above) moves
// to the left as a grows, so the winding of bands below is chosen accordingly.
template <typename NormalFn>
void AddRing(MeshData& mesh, float y, float r, float v, int segments, NormalFn normalAt) {
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * s / segments;
        const Vec3 dir(std::sin(a), 0.0f, std::cos(a));
        mesh.vertices.push_back({dir * r + Vec3(0.0f, y, 0.0f), normalAt(dir), {float(s) / segments, v}});
    }
}

// Joins ring `lower` to ring `lower + 1` (each segments+1 vertices), starting at `first`.
void AddBands(MeshData& mesh, std::uint32_t first, int bands, int segments) {
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int b = 0; b < bands; ++b) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t lo = first + b * row + s;
            // Angle grows to the left seen from outside: lo+1 is left of lo.
            AddQuad(mesh, lo + 1, lo + 1 + row, lo + row, lo);
        }
    }
}

// Rings of a sphere section from polar angle `from` to `to` (0 = top), shifted by `yOffset`.
void AddSphereRings(MeshData& mesh, float radius, float yOffset, float from, float to, int rings, int segments,
                    float vFrom, float vTo) {
    for (int r = 0; r <= rings; ++r) {
        const float t = float(r) / rings;
        const float polar = to + (from - to) * t;  // bottom ring first
        const float ringRadius = std::sin(polar) * radius;
        const float y = std::cos(polar) * radius;
        AddRing(mesh, y + yOffset, ringRadius, vFrom + (vTo - vFrom) * t, segments,
                [&](Vec3 dir) { return glm::normalize(dir * std::sin(polar) + Vec3(0.0f, std::cos(polar), 0.0f)); });
    }
}

// A disc cap at height y facing up (+1) or down (-1).
void AddCap(MeshData& mesh, float y, float radius, float facing, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 normal(0.0f, facing, 0.0f);
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * s / segments;
        const Vec3 dir(std::sin(a), 0.0f, std::cos(a));
        mesh.vertices.push_back(
            {dir * radius + Vec3(0.0f, y, 0.0f), normal, {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f}});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        // Seen from above the angle grows clockwise; from below it grows anticlockwise.
        if (facing > 0.0f) {
            mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    }
}

}  // namespace

bool MeshData::IsValid() const {
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < vertices.size(); });
}

void MeshData::Bounds(Vec3& min, Vec3& max) const {
    min = max = Vec3(0.0f);
    if (vertices.empty()) return;
    min = max = vertices.front().position;
    for (const Vertex& v : vertices) {
        min = glm::min(min, v.position);
        max = glm::max(max, v.position);
    }
}

MeshData MakeCube(float size) {
    MeshData mesh;
    const float h = size * 0.5f;
    // Each face: origin at its bottom-left seen from outside, right and up axes along it.
    struct Face {
        Vec3 normal, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front (towards a camera looking along +Z)
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
    };
    for (const Face& f : faces) {
        const Vec3 origin = (f.normal - f.right - f.up) * h;
        AddGrid(mesh, origin, f.right * size, f.up * size, f.normal, 1);
    }
    return mesh;
}

MeshData MakeSphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData mesh;
    AddSphereRings(mesh, radius, 0.0f, 0.0f, kPi, rings, segments, 0.0f, 1.0f);
    AddBands(mesh, 0, rings, segments);
    return mesh;
}

MeshData MakeCapsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    const float half = std::max(height * 0.5f - radius, 0.0f);
    MeshData mesh;
    // Bottom hemisphere, then the top one: their facing rings together form the body.
    AddSphereRings(mesh, radius, -half, kPi * 0.5f, kPi, capRings, segments, 0.0f, 0.25f);
    AddSphereRings(mesh, radius, half, 0.0f, kPi * 0.5f, capRings, segments, 0.75f, 1.0f);
    AddBands(mesh, 0, 2 * capRings + 1, segments);
    return mesh;
}

MeshData MakeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    MeshData mesh;
    auto outward = [](Vec3 dir) { return dir; };
    AddRing(mesh, -h, radius, 0.0f, segments, outward);
    AddRing(mesh, h, radius, 1.0f, segments, outward);
    AddBands(mesh, 0, 1, segments);
    AddCap(mesh, h, radius, 1.0f, segments);
    AddCap(mesh, -h, radius, -1.0f, segments);
    return mesh;
}

MeshData MakePlane(float size, int cells) {
    MeshData mesh;
    const float h = size * 0.5f;
    AddGrid(mesh, {-h, 0.0f, -h}, {size, 0, 0}, {0, 0, size}, {0, 1, 0}, std::max(cells, 1));
    return mesh;
}

MeshData MakeQuad(float size) {
    MeshData mesh;
    const float h = size * 0.5f;
    AddGrid(mesh, {-h, -h, 0.0f}, {size, 0, 0}, {0, size, 0}, {0, 0, -1}, 1);
    return mesh;
}

MeshData MakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return MakeCube();
        case PrimitiveType::Sphere:
            return MakeSphere();
        case PrimitiveType::Capsule:
            return MakeCapsule();
        case PrimitiveType::Cylinder:
            return MakeCylinder();
        case PrimitiveType::Plane:
            return MakePlane();
        case PrimitiveType::Quad:
            return MakeQuad();
    }
    return {};
}

}  // namespace engine
