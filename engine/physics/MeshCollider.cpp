/*
 * Holds the triangle data behind a mesh collider, either generated from a primitive name or given
 * inline. Content readers and setters both fill the same name, vertices and triangles, and an
 * empty name marks inline data. Those vertices stay unscaled; a scaled copy is made when a shape
 * is requested, and closest-point queries work on such a shape rather than on the stored data.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Two triangles of a quad a-b-c-d (counter-clockwise seen from its front).
void AddQuad(std::vector<std::uint32_t>& triangles, std::uint32_t a, std::uint32_t b, std::uint32_t c,
             std::uint32_t d) {
    // Both triangles share the a-c diagonal and keep the quad's winding: 0, 2, 3, 1 becomes 0, 2,
    // 3 and 0, 3, 1.
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

void Cube(std::vector<Vec3>& vertices, std::vector<std::uint32_t>& triangles) {
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sign on each axis: bit 0 for x, bit 1 for y, bit 2 for z.
        // Corner 5 (binary 101) is (0.5, -0.5, 0.5). The quads below rely on this numbering to
        // wind outwards.
        vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    }
    AddQuad(triangles, 0, 2, 3, 1);  // -Z
    AddQuad(triangles, 4, 5, 7, 6);  // +Z
    AddQuad(triangles, 0, 4, 6, 2);  // -X
    AddQuad(triangles, 1, 3, 7, 5);  // +X
    AddQuad(triangles, 0, 1, 5, 4);  // -Y
    AddQuad(triangles, 2, 6, 7, 3);  // +Y
}

}  // namespace

bool MeshCollider::Primitive(const std::string& name, std::vector<Vec3>& vertices,
                             std::vector<std::uint32_t>& triangles) {
    // Both outputs are emptied even when the name turns out to be unknown, so callers that must
    // keep their old mesh on failure pass temporaries.
    vertices.clear();
    triangles.clear();
    if (name == "Cube") {
        Cube(vertices, triangles);
    } else if (name == "Plane") {
        vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        // Taking the corners as 0, 3, 2, 1 makes the normal point to +Y; 0, 1, 2, 3 would face
        // down.
        AddQuad(triangles, 0, 3, 2, 1);
    } else if (name == "Quad") {
        vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        AddQuad(triangles, 0, 3, 2, 1);
    } else {
        return false;
    }
    return true;
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& type) {
    ReflectCollider(type);
    type.Custom("mesh",
                [](MeshCollider& collider, const Json& value, ReadContext& context) {
                    std::string name;
                    if (!FieldCodec<std::string>::Read(value, name, context)) return;
                    std::vector<Vec3> vertices;
                    std::vector<std::uint32_t> triangles;
                    if (!Primitive(name, vertices, triangles)) {
                        context.Error("unknown mesh primitive \"" + name + "\" (Cube, Plane or Quad)");
                        return;
                    }
                    // Reached only with a known name, so an error leaves the collider's previous
                    // mesh intact.
                    collider.m_mesh = name;
                    collider.m_vertices = std::move(vertices);
                    collider.m_triangles = std::move(triangles);
                })
        .Custom("vertices",
                [](MeshCollider& collider, const Json& value, ReadContext& context) {
                    if (FieldCodec<std::vector<Vec3>>::Read(value, collider.m_vertices, context))
                        collider.m_mesh.clear();
                })
        .Custom("triangles", [](MeshCollider& collider, const Json& value, ReadContext& context) {
            // Read as signed so that a negative index can be rejected; converted straight to
            // unsigned, -1 would become 4294967295. Four indices fail the multiple-of-three test,
            // while an empty list passes.
            std::vector<int> indices;
            if (!FieldCodec<std::vector<int>>::Read(value, indices, context)) return;
            if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), [](int i) { return i < 0; })) {
                context.Error("triangles must be three non-negative vertex indices per triangle");
                return;
            }
            collider.m_triangles.assign(indices.begin(), indices.end());
            collider.m_mesh.clear();
        });
}
TROMBLE_COMPONENT(MeshCollider);

void MeshCollider::SetMesh(const std::string& primitive) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    if (!Primitive(primitive, vertices, triangles)) {
        Log::Error("MeshCollider on '" + name() + "': unknown mesh primitive \"" + primitive + "\"; mesh unchanged");
        return;
    }
    m_mesh = primitive;
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    // Comes last, once name, vertices and triangles all describe the new mesh.
    ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles) {
    m_mesh.clear();
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    ShapeChanged();
}

// The member initialiser has already set the name to a known primitive, so the result needs no
// check.
MeshCollider::MeshCollider() { Primitive(m_mesh, m_vertices, m_triangles); }

ColliderShape MeshCollider::ScaledShape(const Vec3& scale) const {
    // Scales a copy, so repeated calls never accumulate: with scale (2, 1, 1) a cube corner at x =
    // 0.5 gives 1.0 every time.
    MeshShape shape{m_vertices, m_triangles};
    for (Vec3& vertex : shape.vertices) vertex *= scale;
    return shape;
}

// Clamps the point to the axis-aligned bounding box of the vertices, not to the triangles. For the
// unscaled cube, (2, 0, 0) gives (0.5, 0, 0), and a point inside the box comes back unchanged. The
// shape must hold a MeshShape, otherwise std::get throws.
Vec3 MeshCollider::ClosestPointInShape(const ColliderShape& shape, const Vec3& point) const {
    const auto& vertices = std::get<MeshShape>(shape).vertices;
    if (vertices.empty()) return point;
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vec3 low = vertices.front();
    Vec3 high = vertices.front();
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return glm::clamp(point, low, high);
}

}  // namespace engine
