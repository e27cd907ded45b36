#pragma once
/// A solid box that carves its footprint out of the walkable ground: agents path round it and
/// keep their radius away from it. Given in the object's local space (centre and size) and
/// moved, turned and scaled by its transform. The box itself is not walkable.
///
/// Like walkables, obstacles are read when the navigation mesh is built; enabling, disabling
/// or destroying one later rebuilds the mesh at the next frame. Moving one does not.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class NavObstacle : public NavMeshSource {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f, 1.0f, 1.0f};

    /// The world-space volume to carve out of the mesh.
    NavCarveVolume CarveVolume() const;

    static void Reflect(TypeBuilder<NavObstacle>& type);
};

}  // namespace engine
