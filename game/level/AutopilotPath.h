#pragma once
/// The way through a level for the developer's autopilot (`tromble --record-autopilot`): a list
/// of waypoints on the ground, in walking order. The game itself ignores it; a level with turns
/// places one so the autopilot can record its demo.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace tromble {

class AutopilotPath : public engine::Component {
public:
    /// World positions, first to last; only x and z count.
    std::vector<engine::Vec3> m_waypoints;

    bool WantsUpdates() const override { return false; }

    /// Where `position` stands against the path: the heading (yaw in degrees, 0 along +Z, 90
    /// along +X) of the nearest leg (the later of two as near, as just past a corner) and the
    /// signed distance to its right of that leg.
    struct Bearing {
        float yaw = 0.0f;
        float offsetRight = 0.0f;
    };
    /// The bearing along the waypoints; along the +Z axis through x = 0 when there are fewer than two.
    static Bearing BearingOf(const std::vector<engine::Vec3>& waypoints, const engine::Vec3& position);

    static void Reflect(engine::TypeBuilder<AutopilotPath>& type);
};

}  // namespace tromble
