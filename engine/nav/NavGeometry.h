#pragma once
/// World-space triangle soup for NavMesh::Build, gathered from boxes and planes authored in
/// their objects' local space (scaled, rotated and moved by the object's transform).
///
/// Faces are wound so that each triangle's normal points out of the box (up for planes), which
/// is how Recast tells a walkable top from a wall or an underside.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

class NavGeometry {
public:
    /// The eight world-space corners of a box of `size` around `center`, both in the local
    /// space of `transform`.
    static std::array<Vec3, 8> BoxCorners(const Transform& transform, const Vec3& center, const Vec3& size);

    /// Adds the six faces of a box (local `center` and `size`). Its top is walkable when level
    /// enough; its sides are walls.
    void AddBox(const Transform& transform, const Vec3& center, const Vec3& size);
    /// Adds a rectangle of `size.x` by `size.z` in the local XZ plane through `center`, facing
    /// the world's up side.
    void AddPlane(const Transform& transform, const Vec3& center, const Vec3& size);

    const std::vector<Vec3>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    bool Empty() const { return m_indices.empty(); }

private:
    /// Adds quad a-b-c-d (in order round its edge) as two triangles facing `outward`.
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward);

    std::vector<Vec3> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine
