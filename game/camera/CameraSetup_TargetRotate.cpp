#include "game/camera/CameraSetup_TargetRotate.h"

namespace tromble {

void CameraSetup_TargetRotate::Reflect(engine::TypeBuilder<CameraSetup_TargetRotate>& type) {
    ReflectNewDefault(type);
    type.AlsoKnownAs("CameraSetup_NewDefault");
    type.Field("m_target", &CameraSetup_TargetRotate::m_target);
}
TROMBLE_COMPONENT(CameraSetup_TargetRotate);

}  // namespace tromble
