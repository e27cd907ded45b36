#include "game/camera/CameraSetup_NewLocation.h"

namespace tromble {

void CameraSetup_NewLocation::Reflect(engine::TypeBuilder<CameraSetup_NewLocation>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_newCamera", &CameraSetup_NewLocation::m_newCamera)
        .Field("m_newPlayerPos", &CameraSetup_NewLocation::m_newPlayerPos);
}
TROMBLE_COMPONENT(CameraSetup_NewLocation);

void CameraSetup_NewLocation::Start() {
    if (engine::Camera* marker = m_newCamera.Get()) marker->SetEnabled(false);
}

}  // namespace tromble
