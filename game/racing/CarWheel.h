#pragma once
/// One wheel of a vehicle: turns its steering pivot towards a target angle, spins its tyre with
/// the car's speed and reports ground contact.
///
/// Rules:
/// - At start the tyre is the first mesh renderer among the wheel's children and the steering
///   target is 180 degrees (straight ahead).
/// - Every frame, front wheels only: the pivot's local yaw := Lerp(current, target,
///   `m_turnSpeed` × frame time).
/// - `RotateThroughSpeed(speed)`: the tyre's local rotation about z grows by `speed` degrees
///   (once per frame, so the spin rate follows the frame rate).
/// - Contact: `IsGrounded` is set while the wheel's collider starts or keeps touching anything
///   and cleared when a contact ends.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class CarWheel : public engine::Component {
public:
    enum class Position { Front = 0, Rear = 1 };

    Position m_position = Position::Front;
    /// Steering pivot of the wheel.
    engine::Ref<engine::Transform> m_rotateParent;
    /// Interpolation rate of the steering pivot.
    float m_turnSpeed = 10.0f;

    // Runtime state.
    engine::Ref<engine::Transform> m_tireMesh;
    float m_turnTarget = 180.0f;
    bool IsGrounded = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    /// Target steering angle of the pivot, degrees about its local vertical axis.
    void SetTurnTarget(float degrees) { m_turnTarget = degrees; }
    /// Spins the tyre by `speed` degrees about its local z axis.
    void RotateThroughSpeed(float speed);

    static void Reflect(engine::TypeBuilder<CarWheel>& type);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::CarWheel::Position, Front, Rear);
