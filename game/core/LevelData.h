#pragma once
/// The per-level settings every level scene holds once.
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class CameraEventSequence;

class LevelData : public SingletonBehaviour<LevelData> {
public:
    LevelData() { m_dontDestroyOnLoad = false; }

    /// Time scale of the level while it is played.
    float TimeScale = 1.0f;
    /// Lower bound of the character's base swing speed, degrees per second.
    float RotationSpeedMinimum = 230.0f;
    /// The level's introduction camera sequence; every level needs one, with an end setup.
    engine::Ref<CameraEventSequence> StartCameraEventSequence;
    /// Rate of the introduction camera's moves, per second.
    float StartCameraSpeed = 1.0f;

    static void Reflect(engine::TypeBuilder<LevelData>& type);
};

}  // namespace tromble
