#pragma once
// The autopilot's driving for racing levels: which steering to hold so the player's car follows
// the level's AutopilotPath (a closed loop round the track). It aims at the path's heading a
// little ahead of the car, corrected towards the centre line, with a small dead band so the car
// runs straight between corrections.
#include "game/racing/Direction.h"

namespace tromble {
class AutopilotPath;
class PlayerCar;
}  // namespace tromble

namespace tromble::app {

class AutopilotDriver {
public:
    /// The steering to hold this frame: `Straight` without a path.
    static Direction Steer(const PlayerCar& car, const AutopilotPath* path);
};

}  // namespace tromble::app
