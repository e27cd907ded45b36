/*
 * Binds the two shake values to the keys that content uses for them.
 */
#include "game/camera/CameraShakeValues.h"

namespace tromble {

void CameraShakeValues::Reflect(engine::FieldList<CameraShakeValues>& fields) {
    fields.Field("Power", &CameraShakeValues::Power).Field("Time", &CameraShakeValues::Time);
}

}  // namespace tromble
