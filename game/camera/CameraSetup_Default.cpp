#include "game/camera/CameraSetup_Default.h"

namespace tromble {

void CameraSetup_Default::Reflect(engine::TypeBuilder<CameraSetup_Default>& type) { type.AlsoKnownAs("CameraSetup"); }
TROMBLE_COMPONENT(CameraSetup_Default);

}  // namespace tromble
