/*
 * Exposes the level settings to reflection under their field names, together with the base's
 * singleton setting, and registers the component; it has no run-time logic.
 */
#include "game/core/LevelData.h"

#include "game/camera/CameraEventSequence.h"

namespace tromble {

void LevelData::Reflect(engine::TypeBuilder<LevelData>& type) {
    ReflectSingleton(type);
    type.Field("TimeScale", &LevelData::TimeScale)
        .Field("RotationSpeedMinimum", &LevelData::RotationSpeedMinimum)
        .Field("StartCameraEventSequence", &LevelData::StartCameraEventSequence)
        .Field("StartCameraSpeed", &LevelData::StartCameraSpeed);
}
TROMBLE_COMPONENT(LevelData);

}  // namespace tromble
