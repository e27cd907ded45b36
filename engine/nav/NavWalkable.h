#pragma once
/// Marks the surface of its object as ground that agents walk on: a box (its top is walkable,
/// its sides are walls) or a horizontal plane, given in the object's local space and moved,
/// turned and scaled by its transform.
///
/// The scene's navigation mesh is built from every active walkable, obstacle and off-mesh link
/// when an agent first needs it; enabling, disabling or destroying one afterwards rebuilds it
/// at the next frame (see NavigationSystem).
#include "engine/content/EnumTraits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class NavGeometry;

enum class NavShape { Box = 0, Plane = 1 };

class NavWalkable : public NavMeshSource {
public:
    NavShape shape = NavShape::Box;
    /// Centre of the shape in local space.
    Vec3 center{0.0f};
    /// Extent along each local axis; a plane uses x and z.
    Vec3 size{1.0f, 1.0f, 1.0f};

    /// Adds the shape's world-space triangles.
    void AppendTo(NavGeometry& geometry) const;

    static void Reflect(TypeBuilder<NavWalkable>& type);
};

}  // namespace engine

TROMBLE_ENUM(engine::NavShape, Box, Plane);
