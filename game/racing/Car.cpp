/*
 * Holds what vehicles have in common and leaves the driving to its callers. Initialize must run
 * first, since it gathers the wheels and starts the engine sound that the other methods work on.
 * After that the owner passes in a speed for pitch and wheel spin and a direction for steering,
 * while Update advances the ground timer and copies the lap progress from the spline.
 */
#include "game/racing/Car.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineProjector.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"
#include "game/racing/CarWheel.h"

namespace tromble {

namespace {
constexpr float kGroundCheckInterval = 0.7f;
constexpr float kPitchPerSpeed = 0.04f;
constexpr float kStraightAngle = 180.0f;
}  // namespace

void Car::Reflect(engine::TypeBuilder<Car>& type) {
    type.Field("Acceleration", &Car::Acceleration)
        .Field("MaxSpeed", &Car::MaxSpeed)
        .Field("TurnAcc", &Car::TurnAcc)
        .Field("TurnMaxSpeed", &Car::TurnMaxSpeed)
        .Field("DownForce", &Car::DownForce)
        .Field("WheelAngle", &Car::WheelAngle)
        .Field("m_spline", &Car::m_spline)
        .Field("DownForceNode", &Car::DownForceNode)
        .Field("Nozzle", &Car::Nozzle)
        .Field("m_pitchMinMax", &Car::m_pitchMinMax);
}
TROMBLE_COMPONENT(Car);

void Car::Initialize() {
    // Emptied first so that a second call doesn't list the same wheels twice.
    Wheels.clear();
    for (CarWheel* wheel : gameObject().GetComponentsInChildren<CarWheel>()) Wheels.emplace_back(wheel);
    Lap = -1;
    MidpointAchieved = true;
    AudioManager* audio = AudioManager::Instance();
    const AudioClipData* clip = SharedSound::Get(&MyAudioManager::Audio_EngineStartsAndFades);
    if (audio && clip) m_engineSource = audio->PlaySFX(clip, transform(), true);
}

void Car::Update() {
    m_groundedTimer += engine::Time::DeltaTime();
    if (m_spline) LapProgress = m_spline->percent();
}

bool Car::IsGrounded() {
    if (m_groundedTimer < kGroundCheckInterval) return true;
    // A wheel that is gone counts as touching, and so does an empty list, so missing wheels can't
    // hold the car airborne. On failure the timer is left alone, so each later call asks the
    // wheels again until all touch.
    const bool allTouching = std::all_of(Wheels.begin(), Wheels.end(), [](const engine::Ref<CarWheel>& wheel) {
        return !wheel || wheel->IsGrounded;
    });
    if (allTouching) m_groundedTimer = 0.0f;
    return allTouching;
}

void Car::UpdateWheels(float speed) {
    for (auto& wheel : Wheels)
        if (wheel) wheel->RotateThroughSpeed(speed);
}

void Car::EngineAudio(float speed) {
    if (!m_engineSource) return;
    // With the default range, speed 25 gives pitch 1.0, speed 10 gives 0.4 and is raised to 0.6,
    // and speeds from 50 up stay at 2.0.
    m_engineSource->pitch = std::clamp(speed * kPitchPerSpeed, m_pitchMinMax.x, m_pitchMinMax.y);
}

void Car::SetDirection(Direction dir) {
    switch (dir) {
        case Direction::Left:
            // Angles are measured around 180 as straight ahead: the default WheelAngle of 25 gives
            // 155 for left and 205 for right.
            SetWheelsTurnAngle(kStraightAngle - WheelAngle);
            break;
        case Direction::Right:
            SetWheelsTurnAngle(kStraightAngle + WheelAngle);
            break;
        case Direction::Straight:
            SetWheelsTurnAngle(kStraightAngle);
            break;
    }
}

void Car::SetWheelsTurnAngle(float degrees) {
    for (auto& wheel : Wheels)
        if (wheel) wheel->SetTurnTarget(degrees);
}

Car* Car::FindOn(engine::GameObject& object) {
    if (Car* car = object.GetComponentInChildren<Car>()) return car;
    return object.GetComponentInParent<Car>();
}

}  // namespace tromble
