/*
 * Turns held steering input into forces on the player's rigid body and respawns the car when it
 * gets stuck. Initialize must come first, as it finds the Car and body and stores the first
 * checkpoint. Update then reads the input each frame, setting the yaw factor and the visible
 * wheels, while FixedUpdate applies the forces in the physics step. Driving gates both the forces
 * and the stuck check; Revive clears it and its coroutine sets it again at the end.
 */
#include "game/racing/PlayerCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"
#include "game/racing/Car.h"

namespace tromble {

namespace {
constexpr float kReviveFollowSpeed = 5.0f;
constexpr float kDrivingFollowSpeed = 2.6f;
constexpr float kRevivePlaceAgainDelay = 0.02f;
constexpr float kReviveCameraDelay = 0.5f;
constexpr float kReviveDrivingDelay = 2.0f;
const CameraShakeValues kReviveShake{0.2f, 1.0f};
}  // namespace

void PlayerCar::Reflect(engine::TypeBuilder<PlayerCar>& type) {
    ReflectSingleton(type);
    type.Field("m_seat", &PlayerCar::m_seat);
    type.Operation("SetDriving", &PlayerCar::SetDriving).Operation("Revive", &PlayerCar::Revive);
}
TROMBLE_COMPONENT(PlayerCar);

void PlayerCar::Initialize() {
    m_car = GetComponentInChildren<Car>();
    m_rb = GetComponent<engine::Rigidbody>();
    if (PlayerCharacter* player = LevelRun::Player()) {
        m_player = player;
        // Without a seat the character is parented to the vehicle's root. ResetLocal follows the
        // parenting because the local pose is relative to the new parent.
        engine::Transform& seat = m_seat ? *m_seat : transform();
        player->transform().SetParent(&seat, false);
        player->transform().ResetLocal();
    }
    if (Car* car = m_car.Get()) {
        car->Initialize();
        m_turnSpeed = car->TurnAcc;
    } else {
        engine::Log::Error("PlayerCar on " + name() + ": no Car among its children; the car cannot drive");
    }
    if (!m_rb) engine::Log::Error("PlayerCar on " + name() + ": no Rigidbody; the car cannot drive");
    // Until a revive-point trigger saves one, a respawn goes back to the start.
    m_checkpoint = PositionRotationPair(transform().position(), transform().rotation());
}

void PlayerCar::OnInputDown(Direction dir) {
    if (dir == Direction::Right) m_dirRight = true;
    if (dir == Direction::Left) m_dirLeft = true;
}

void PlayerCar::OnInputUp(Direction dir) {
    if (dir == Direction::Right) m_dirRight = false;
    if (dir == Direction::Left) m_dirLeft = false;
}

bool PlayerCar::SteeringLeft() const { return m_dirLeft || engine::Input::GetKey("Left"); }
bool PlayerCar::SteeringRight() const { return m_dirRight || engine::Input::GetKey("Right"); }

Direction PlayerCar::SteeringDirection() const {
    const bool left = SteeringLeft();
    const bool right = SteeringRight();
    // Equal means both or neither are held, so opposite inputs cancel out.
    if (left == right) return Direction::Straight;
    return left ? Direction::Left : Direction::Right;
}

void PlayerCar::Update() {
    Car* car = m_car.Get();
    engine::Rigidbody* body = m_rb.Get();
    if (!car || !body) return;
    Speed = glm::length(body->velocity());
    Rank = car->Ranking;
    const Direction direction = SteeringDirection();
    // Stored for ApplyDrive, which multiplies it by the speed. A standing car therefore gets no
    // yaw from steering.
    m_turnSpeed = direction == Direction::Left ? -car->TurnAcc : direction == Direction::Right ? car->TurnAcc : 0.0f;
    car->SetDirection(direction);
    car->UpdateWheels(Speed);
    car->EngineAudio(Speed);
    StuckCheck();
}

void PlayerCar::StuckCheck() {
    if (!Driving || !LevelRun::IsState(GameState::Ingame)) return;
    // One frame at or above the limit clears the timer, so only an unbroken slow spell counts.
    // While not driving or not in game the timer keeps its value.
    if (Speed >= kStuckSpeed) {
        m_stuckTimer = 0.0f;
        return;
    }
    m_stuckTimer += engine::Time::DeltaTime();
    if (m_stuckTimer > kStuckTime) {
        // Revive turns Driving off, so the pause that follows isn't counted as being stuck.
        Revive();
        m_stuckTimer = 0.0f;
    }
}

void PlayerCar::FixedUpdate() {
    if (!Driving || !m_car || !m_rb) return;
    const float dt = engine::Time::DeltaTime();
    ApplyDrive(dt);
    ApplyHoverAndDownForce(dt);
    ResistTippingOver(dt);
}

void PlayerCar::ApplyDrive(float /*dt*/) {
    Car& car = *m_car;
    engine::Rigidbody& body = *m_rb;
    const engine::Transform& self = transform();
    const engine::Vec3 velocity = body.velocity();
    // Taken before the side damping below, so the speed limit and the yaw rate both use the speed
    // the step began with.
    const float speed = glm::length(velocity);
    engine::Vec3 side{0.0f};
    switch (SteeringDirection()) {
        case Direction::Left:
            side = -self.right();
            break;
        case Direction::Right:
            side = self.right();
            break;
        case Direction::Straight: {
            // Damping works in the car's own axes so that only the sideways slide shrinks, leaving
            // forward and vertical motion alone: a slide of 10 becomes 9.5, then 9.025.
            engine::Vec3 local = self.InverseTransformDirection(velocity);
            local.x *= kSideSlideKept;
            body.SetVelocity(self.TransformDirection(local));
            break;
        }
    }
    if (speed < car.MaxSpeed) {
        // At speed 20 with the right side held, the side share is 20 × 0.06 = 1.2, so the default
        // acceleration of 60 gives 60 forward and 72 sideways. In the air these drop to 21 and
        // 25.2.
        engine::Vec3 drive = (self.forward() + side * (speed * kSidePushPerSpeed)) * car.Acceleration;
        if (!car.IsGrounded()) drive *= kAirborneDrive;
        body.AddForce(drive, engine::ForceMode::Acceleration);
    }
    const engine::Vec3 spin = body.angularVelocity();
    // Pitch and roll rates are passed through and only yaw is replaced: factor 0.06 at speed 20
    // gives 1.2 radians per second. Above the limit the body keeps its spin untouched, so a hard
    // knock isn't overridden by steering.
    if (glm::length(spin) < car.TurnMaxSpeed) body.SetAngularVelocity({spin.x, m_turnSpeed * speed, spin.z});
}

void PlayerCar::ApplyHoverAndDownForce(float dt) {
    Car& car = *m_car;
    engine::Rigidbody& body = *m_rb;
    if (car.IsGrounded()) {
        body.SetDrag(1.0f);
        // Without a nozzle the push acts at the centre of mass, where it lifts the car without
        // turning it. The airborne push falls back in the same way.
        const engine::Vec3 at = car.Nozzle ? car.Nozzle->position() : body.worldCenterOfMass();
        body.AddForceAtPosition({0.0f, kNozzleLift * dt, 0.0f}, at);
    } else {
        body.SetDrag(0.0f);
        const engine::Vec3 at = car.DownForceNode ? car.DownForceNode->position() : body.worldCenterOfMass();
        body.AddForceAtPosition({0.0f, -car.DownForce * dt, 0.0f}, at);
    }
}

void PlayerCar::ResistTippingOver(float dt) {
    engine::Rigidbody& body = *m_rb;
    const engine::Quat rotation = body.rotation();
    // Keeps only the heading, so the correction doesn't fight the steering.
    const engine::Quat upright = engine::Euler(0.0f, engine::EulerAngles(rotation).y, 0.0f);
    // Closes a share of the remaining tilt per step: with a 0.02 s step the factor is 0.04, so a
    // roll of 30 degrees becomes 28.8.
    body.MoveRotation(engine::Slerp(rotation, upright, kUprightRate * dt));
}

void PlayerCar::OnGameOver() {
    // Drag may still be 0 from the air, and with Driving off FixedUpdate no longer sets it, so it
    // is set here to let the car slow down.
    if (engine::Rigidbody* body = m_rb.Get()) body->SetDrag(1.0f);
    Driving = false;
}

void PlayerCar::SaveRevivePoint(const engine::Transform& point) {
    m_checkpoint = PositionRotationPair(point.position(), point.rotation());
}

void PlayerCar::MultiplyVelocity(float m) {
    if (engine::Rigidbody* body = m_rb.Get()) body->SetVelocity(body->velocity() * m);
}

void PlayerCar::Revive() {
    // Also ignores repeated calls during the respawn pause, since Driving stays off until the
    // coroutine ends, unless it is switched on from elsewhere.
    if (!Driving) return;
    Driving = false;
    PlaceAtCheckpoint();
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SetCameraFollowerSpeed(kReviveFollowSpeed);
        camera->Shake(kReviveShake);
    }
    SharedSound::PlayFlat(&MyAudioManager::Audio_Revive01);
    StartCoroutine(ReviveRoutine());
}

void PlayerCar::PlaceAtCheckpoint() {
    engine::Rigidbody* body = m_rb.Get();
    if (!body || !m_checkpoint) return;
    // Both velocities are cleared before the move so that the car doesn't carry its old motion
    // away from the checkpoint.
    body->SetVelocity(engine::Vec3(0.0f));
    body->SetAngularVelocity(engine::Vec3(0.0f));
    body->SetPosition(m_checkpoint->Position);
    body->SetRotation(m_checkpoint->Rotation);
}

engine::Routine PlayerCar::ReviveRoutine() {
    co_await engine::WaitForSeconds(kRevivePlaceAgainDelay);
    PlaceAtCheckpoint();
    // The constants count from the start of the respawn, so each wait subtracts the time already
    // spent: 0.02, then 0.48, then 1.5, which makes 2 seconds.
    co_await engine::WaitForSeconds(kReviveCameraDelay - kRevivePlaceAgainDelay);
    if (CameraManager* camera = CameraManager::Instance()) camera->SetCameraFollowerSpeed(kDrivingFollowSpeed);
    co_await engine::WaitForSeconds(kReviveDrivingDelay - kReviveCameraDelay);
    Driving = true;
}

}  // namespace tromble
