/*
 * Measures how far a point is from the waypoint, in all three axes, height included.
 */
#include "game/racing/AIWaypoint.h"

#include "engine/core/Math.h"

namespace tromble {

void AIWaypoint::Reflect(engine::TypeBuilder<AIWaypoint>&) {}
TROMBLE_COMPONENT(AIWaypoint);

float AIWaypoint::DistanceToWaypoint(const engine::Vec3& p) const { return glm::distance(p, Destination()); }

}  // namespace tromble
