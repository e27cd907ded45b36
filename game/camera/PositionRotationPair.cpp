/*
 * Binds the position and the rotation to the content keys of the same names.
 */
#include "game/camera/PositionRotationPair.h"

namespace tromble {

void PositionRotationPair::Reflect(engine::FieldList<PositionRotationPair>& fields) {
    fields.Field("Position", &PositionRotationPair::Position).Field("Rotation", &PositionRotationPair::Rotation);
}

}  // namespace tromble
