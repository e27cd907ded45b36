#include "game/camera/CameraSetup_LookAt.h"

namespace tromble {

void CameraSetup_LookAt::Reflect(engine::TypeBuilder<CameraSetup_LookAt>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_camera", &CameraSetup_LookAt::m_camera);
}
TROMBLE_COMPONENT(CameraSetup_LookAt);

void CameraSetup_LookAt::Start() {
    if (engine::Camera* marker = m_camera.Get()) marker->SetEnabled(false);
}

}  // namespace tromble
