/*
 * Passes the shape with its transform to the geometry the mesh is built from.
 */
#include "engine/nav/NavWalkable.h"

#include "engine/nav/NavGeometry.h"

namespace engine {

void NavWalkable::Reflect(TypeBuilder<NavWalkable>& type) {
    type.Field("shape", &NavWalkable::shape).Field("center", &NavWalkable::center).Field("size", &NavWalkable::size);
}
TROMBLE_COMPONENT(NavWalkable);

void NavWalkable::AppendTo(NavGeometry& geometry) const {
    if (shape == NavShape::Plane) {
        geometry.AddPlane(transform(), center, size);
    } else {
        // Any value other than Plane lands here, so a new NavShape needs its own branch.
        geometry.AddBox(transform(), center, size);
    }
}

}  // namespace engine
