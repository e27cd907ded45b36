#pragma once
/// How hard and how long the game camera shakes (see CameraManager::Shake).
#include "engine/content/FieldCodec.h"

namespace tromble {

struct CameraShakeValues {
    /// Largest offset on each axis at the start of the shake, world units.
    float Power = 0.5f;
    /// Duration, seconds of scaled time.
    float Time = 1.0f;

    CameraShakeValues() = default;
    CameraShakeValues(float power, float time) : Power(power), Time(time) {}

    /// Content: {"Power": 0.5, "Time": 1}.
    static void Reflect(engine::FieldList<CameraShakeValues>& fields);
};

}  // namespace tromble
