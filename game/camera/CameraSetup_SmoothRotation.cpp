#include "game/camera/CameraSetup_SmoothRotation.h"

namespace tromble {

void CameraSetup_SmoothRotation::Reflect(engine::TypeBuilder<CameraSetup_SmoothRotation>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_startNode", &CameraSetup_SmoothRotation::m_startNode)
        .Field("m_endNode", &CameraSetup_SmoothRotation::m_endNode)
        .Field("m_rotateSpeed", &CameraSetup_SmoothRotation::m_rotateSpeed);
}
TROMBLE_COMPONENT(CameraSetup_SmoothRotation);

}  // namespace tromble
