/*
 * Hands the work to the manager, which restores the follow pose it recorded when the rig was
 * built.
 */
#include "game/camera/CameraSetup_Default.h"

#include "game/camera/CameraManager.h"

namespace tromble {

void CameraSetup_Default::Reflect(engine::TypeBuilder<CameraSetup_Default>& type) { type.AlsoKnownAs("CameraSetup"); }
TROMBLE_COMPONENT(CameraSetup_Default);

void CameraSetup_Default::Apply(CameraManager& manager) { manager.FollowAuthoredPose(); }

}  // namespace tromble
