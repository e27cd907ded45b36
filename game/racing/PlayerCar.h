#pragma once
/// The player's vehicle: drives forward on its own while `Driving`, steered by holding the left
/// or right steering area (or the Left / Right arrow keys), kept upright, respawned at the last
/// revive point when stuck or on a death trigger. A scene is a racing level when it has one.
///
/// Rules, every frame:
/// - `Speed` := |body velocity|, `Rank` := the car's `Ranking`.
/// - Steering: left only → yaw factor −`TurnAcc`, wheels `Left`; right only → +`TurnAcc`,
///   `Right`; both or neither → 0, `Straight`. Wheels spin with `Speed`; engine pitch follows it.
/// - Stuck rule, while Ingame and driving: below 10 units/s for more than 1.25 s → `Revive()`.
///
/// Rules, every physics step while driving (world axes):
/// - Side push: the vehicle's right axis (right only), minus it (left only); both or neither
///   damp the sideways (local x) velocity by 5 %.
/// - Drive := (forward + side × |v| × 0.06) × `Acceleration`, added as a mass-independent
///   acceleration while |v| < `MaxSpeed` (× 0.35 when airborne).
/// - While |angular velocity| < `TurnMaxSpeed`: the yaw rate := yaw factor × |v| (set, not added).
/// - Grounded: drag 1 and (0, 1000 dt, 0) at the `Nozzle`; airborne: drag 0 and
///   (0, −`DownForce` dt, 0) at the `DownForceNode`.
/// - Upright keeping: rotation moves towards the same heading with no pitch or roll, factor 2 dt.
///
/// Respawn (`Revive`, ignored unless driving): stop, place at the revive point (the start pose
/// until a revive-point trigger saves one), camera follow speed 5, a shake, `Audio_Revive01`;
/// placed again 0.02 s later; camera follow speed 2.6 at 0.5 s; driving again at 2 s.
#include <optional>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "game/camera/PositionRotationPair.h"
#include "game/core/SingletonBehaviour.h"
#include "game/racing/Direction.h"

namespace engine {
class Rigidbody;
}

namespace tromble {

class Car;
class PlayerCharacter;

class PlayerCar : public SingletonBehaviour<PlayerCar> {
public:
    /// Below this speed (units per second) the car counts as stuck.
    static constexpr float kStuckSpeed = 10.0f;
    /// Time below the stuck speed after which the car is respawned, seconds.
    static constexpr float kStuckTime = 1.25f;
    /// Share of the sideways velocity kept per physics step when not steering.
    static constexpr float kSideSlideKept = 0.95f;
    /// Steering push per unit of speed, as a share of the forward axis.
    static constexpr float kSidePushPerSpeed = 0.06f;
    /// Share of the forward push left while airborne.
    static constexpr float kAirborneDrive = 0.35f;
    /// Upward push at the nozzle while grounded, per second of step.
    static constexpr float kNozzleLift = 1000.0f;
    /// Rate of the lean back to upright, per second.
    static constexpr float kUprightRate = 2.0f;

    PlayerCar() { m_dontDestroyOnLoad = false; }

    /// Where the walking character sits; the vehicle's root when unset.
    engine::Ref<engine::Transform> m_seat;

    // Runtime state.
    engine::Ref<PlayerCharacter> m_player;
    engine::Ref<Car> m_car;
    engine::Ref<engine::Rigidbody> m_rb;
    float m_turnSpeed = 0.0f;
    bool m_dirLeft = false;
    bool m_dirRight = false;
    std::optional<PositionRotationPair> m_checkpoint;
    float m_stuckTimer = 0.0f;
    float Speed = 0.0f;
    bool Driving = false;
    int Rank = 0;

    void Update() override;
    void FixedUpdate() override;

    void Initialize();
    void OnInputDown(Direction dir);
    void OnInputUp(Direction dir);
    void OnGameStart() { Driving = true; }
    void OnGameOver();
    void SaveRevivePoint(const engine::Transform& point);
    void Revive();
    void SetDriving(bool driving) { Driving = driving; }
    void MultiplyVelocity(float m);

    /// Steering held this frame: the steering areas and the arrow keys.
    bool SteeringLeft() const;
    bool SteeringRight() const;

    static void Reflect(engine::TypeBuilder<PlayerCar>& type);

private:
    Direction SteeringDirection() const;
    void StuckCheck();
    void ApplyDrive(float dt);
    void ApplyHoverAndDownForce(float dt);
    void ResistTippingOver(float dt);
    void PlaceAtCheckpoint();
    engine::Routine ReviveRoutine();
};

}  // namespace tromble
