#include "game/camera/CameraSetup_NewYRotation.h"

namespace tromble {

void CameraSetup_NewYRotation::Reflect(engine::TypeBuilder<CameraSetup_NewYRotation>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_takeRotationFrom", &CameraSetup_NewYRotation::m_takeRotationFrom);
}
TROMBLE_COMPONENT(CameraSetup_NewYRotation);

}  // namespace tromble
