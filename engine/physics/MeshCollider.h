#pragma once
/// A collider made of triangles: a built-in primitive by name ("Cube": unit cube; "Plane": 10 x 10
/// in XZ facing up; "Quad": 1 x 1 in XY facing -Z) or inline `vertices` and `triangles` (three
/// vertex indices each), in the object's local space. Static colliders use the triangles as
/// they are; on a moving body the convex hull of the vertices is used.
///
/// Content: {"type": "MeshCollider", "mesh": "Plane"} or
/// {"type": "MeshCollider", "vertices": [[0,0,0], [1,0,0], [0,0,1]], "triangles": [0, 1, 2]}.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    /// Starts as the "Cube" primitive.
    MeshCollider();

    /// Name of the primitive in use, or "" for inline triangles.
    const std::string& mesh() const { return m_mesh; }
    /// Uses a built-in primitive; an unknown name is logged and the mesh is left as it was.
    void SetMesh(const std::string& primitive);
    /// Uses these triangles (three indices per triangle, object local space).
    void SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> triangles);
    const std::vector<Vec3>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& triangles() const { return m_triangles; }

    /// The built-in primitive of that name, or false when there is none.
    static bool Primitive(const std::string& name, std::vector<Vec3>& vertices, std::vector<std::uint32_t>& triangles);

    static void Reflect(TypeBuilder<MeshCollider>& type);

protected:
    ColliderShape ScaledShape(const Vec3& scale) const override;
    Vec3 ClosestPointInShape(const ColliderShape& shape, const Vec3& point) const override;

private:
    std::string m_mesh = "Cube";
    std::vector<Vec3> m_vertices;
    std::vector<std::uint32_t> m_triangles;
};

}  // namespace engine
