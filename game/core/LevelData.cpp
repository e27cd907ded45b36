#include "game/core/LevelData.h"

namespace tromble {

void LevelData::Reflect(engine::TypeBuilder<LevelData>& type) {
    ReflectSingleton(type);
    type.Field("TimeScale", &LevelData::TimeScale)
        .Field("RotationSpeedMinimum", &LevelData::RotationSpeedMinimum)
        .Field("StartCameraSpeed", &LevelData::StartCameraSpeed);
}
TROMBLE_COMPONENT(LevelData);

}  // namespace tromble
