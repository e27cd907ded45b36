#include "game/level/AutopilotPath.h"

#include <cmath>
#include <limits>

namespace tromble {

void AutopilotPath::Reflect(engine::TypeBuilder<AutopilotPath>& type) {
    type.Field("m_waypoints", &AutopilotPath::m_waypoints);
}
TROMBLE_COMPONENT(AutopilotPath);

AutopilotPath::Bearing AutopilotPath::BearingOf(const std::vector<engine::Vec3>& waypoints,
                                                const engine::Vec3& position) {
    if (waypoints.size() < 2) return {0.0f, position.x};
    const engine::Vec2 at(position.x, position.z);
    Bearing best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const engine::Vec2 from(waypoints[i].x, waypoints[i].z);
        const engine::Vec2 leg = engine::Vec2(waypoints[i + 1].x, waypoints[i + 1].z) - from;
        const float length = glm::length(leg);
        if (length <= 0.0f) continue;
        const engine::Vec2 along = leg / length;
        const float t = glm::clamp(glm::dot(at - from, along), 0.0f, length);
        const float distance = glm::length(at - (from + along * t));
        // Ties go to the later leg: past a corner both legs are as near, and the walk goes on.
        if (distance > bestDistance) continue;
        bestDistance = distance;
        // Right of a heading along (x, z) is (z, -x).
        const engine::Vec2 right(along.y, -along.x);
        best = {glm::degrees(std::atan2(along.x, along.y)), glm::dot(at - from, right)};
    }
    return best;
}

}  // namespace tromble
