#pragma once
/// The part every vehicle shares (the player's car, the computer-driven cars, the car boss): the
/// handling settings, the wheels, the engine sound and the race progress the ranking reads.
///
/// Rules:
/// - `Initialize()`: `Wheels` := every `CarWheel` in the children; `Lap` := −1;
///   `MidpointAchieved` := true; the engine sound `Audio_EngineStartsAndFades` starts looped,
///   attached to the car. So the first goal crossing makes the lap 0.
/// - Every frame `m_groundedTimer` grows by the frame time and, with a spline projector,
///   `LapProgress` := the projector's fraction along the track.
/// - `IsGrounded()`: grounded while `m_groundedTimer` < 0.7 s; after that the wheels are asked:
///   all touching resets the timer and counts as grounded, otherwise airborne. Contact is thus
///   confirmed at most every 0.7 s.
/// - `SetDirection`: wheel targets `Left` 180 − `WheelAngle`, `Right` 180 + `WheelAngle`,
///   `Straight` 180.
/// - `EngineAudio(speed)`: pitch := clamp(speed × 0.04, pitch min, pitch max).
/// - `TotalProgress()` = `Lap` + `LapProgress`; the ranking sorts cars by it, greatest first,
///   and hands each its 0-based place through `SetRanking`.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/racing/Direction.h"

namespace engine {
class AudioSource;
class SplineProjector;
}  // namespace engine

namespace tromble {

class CarWheel;

class Car : public engine::Component {
public:
    /// Forward acceleration, units per second squared, independent of mass.
    float Acceleration = 60.0f;
    /// The forward push stops at or above this speed, units per second.
    float MaxSpeed = 40.0f;
    /// Yaw rate while steering, radians per second per unit of speed.
    float TurnAcc = 0.06f;
    /// Steering applies only while the angular speed is below this, radians per second.
    float TurnMaxSpeed = 3.0f;
    /// Size of the downward push while airborne.
    float DownForce = 2000.0f;
    /// Steering angle of the front wheels, degrees.
    float WheelAngle = 25.0f;
    /// Projects the car onto the track's path; gives the lap progress. Optional.
    engine::Ref<engine::SplineProjector> m_spline;
    /// Where the airborne downward push acts.
    engine::Ref<engine::Transform> DownForceNode;
    /// Where the grounded upward push acts.
    engine::Ref<engine::Transform> Nozzle;
    /// Range of the engine sound's pitch (min, max).
    engine::Vec2 m_pitchMinMax{0.6f, 2.0f};

    // Runtime state.
    std::vector<engine::Ref<CarWheel>> Wheels;
    engine::Ref<engine::AudioSource> m_engineSource;
    float m_groundedTimer = 0.0f;
    int Lap = -1;
    float LapProgress = 0.0f;
    bool MidpointAchieved = true;
    int Ranking = 0;

    void Update() override;

    void Initialize();
    void UpdateWheels(float speed);
    void EngineAudio(float speed);
    void SetDirection(Direction dir);
    bool IsGrounded();

    void AddLap() { Lap += 1; }
    void SetMidpoint(bool achieved) { MidpointAchieved = achieved; }
    void SetRanking(int ranking) { Ranking = ranking; }
    float TotalProgress() const { return static_cast<float>(Lap) + LapProgress; }

    /// The first car on `object` or its children, else among its parents; null without one.
    static Car* FindOn(engine::GameObject& object);

    static void Reflect(engine::TypeBuilder<Car>& type);

private:
    void SetWheelsTurnAngle(float degrees);
};

}  // namespace tromble
