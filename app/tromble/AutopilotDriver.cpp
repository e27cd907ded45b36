#include "AutopilotDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/level/AutopilotPath.h"
#include "game/racing/PlayerCar.h"

namespace tromble::app {
namespace {

constexpr float kDriveLookAhead = 7.0f;       // units ahead of the car where the path's heading is read
constexpr float kDriveSteerPerUnit = 5.0f;    // heading correction per unit off the centre line, degrees
constexpr float kDriveMaxCorrection = 30.0f;  // largest correction, degrees
constexpr float kDriveDeadBand = 2.5f;        // heading error that is left alone, degrees

}  // namespace

Direction AutopilotDriver::Steer(const PlayerCar& car, const AutopilotPath* path) {
    if (!path || path->m_waypoints.size() < 2) return Direction::Straight;
    const engine::Transform& body = car.transform();
    const engine::Vec3 position = body.position();
    const engine::Vec3 forward = body.forward();
    const AutopilotPath::Bearing here = AutopilotPath::BearingOf(path->m_waypoints, position);
    const AutopilotPath::Bearing ahead = AutopilotPath::BearingOf(path->m_waypoints,
                                                                  position + forward * kDriveLookAhead);
    const float wanted = ahead.yaw +
                         std::clamp(-kDriveSteerPerUnit * here.offsetRight, -kDriveMaxCorrection, kDriveMaxCorrection);
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    const float error = std::remainder(wanted - heading, 360.0f);  // > 0: the path turns right
    if (error > kDriveDeadBand) return Direction::Right;
    if (error < -kDriveDeadBand) return Direction::Left;
    return Direction::Straight;
}

}  // namespace tromble::app
