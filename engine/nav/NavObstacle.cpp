/*
 * Turns the box, placed by its transform, into a carve volume: its corners become the outline and
 * their heights the vertical range.
 */
#include "engine/nav/NavObstacle.h"

#include <algorithm>

#include "engine/nav/NavGeometry.h"

namespace engine {

void NavObstacle::Reflect(TypeBuilder<NavObstacle>& type) {
    type.Field("center", &NavObstacle::center).Field("size", &NavObstacle::size);
}
TROMBLE_COMPONENT(NavObstacle);

NavCarveVolume NavObstacle::CarveVolume() const {
    const auto corners = NavGeometry::BoxCorners(transform(), center, size);
    NavCarveVolume volume;
    volume.outline.assign(corners.begin(), corners.end());
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                                 [](const Vec3& a, const Vec3& b) { return a.y < b.y; });
    // A tilted box carves its full height range: corners between y 0.5 and 2.5 give exactly those
    // limits.
    volume.minY = low->y;
    volume.maxY = high->y;
    return volume;
}

}  // namespace engine
