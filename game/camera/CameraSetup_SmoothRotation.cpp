/*
 * Applying this setup hands its two nodes and turn speed to the manager's shared rotation
 * interpolator and switches it on; the interpolator then works out the blend itself each frame.
 */
#include "game/camera/CameraSetup_SmoothRotation.h"

#include "game/camera/CameraManager.h"
#include "game/camera/InterpolateRotations.h"

namespace tromble {

void CameraSetup_SmoothRotation::Reflect(engine::TypeBuilder<CameraSetup_SmoothRotation>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_startNode", &CameraSetup_SmoothRotation::m_startNode)
        .Field("m_endNode", &CameraSetup_SmoothRotation::m_endNode)
        .Field("m_rotateSpeed", &CameraSetup_SmoothRotation::m_rotateSpeed);
}
TROMBLE_COMPONENT(CameraSetup_SmoothRotation);

void CameraSetup_SmoothRotation::Apply(CameraManager& manager) {
    InterpolateRotations& interpolator = *manager.RotationInterpolator();
    // TargetRotation is not set here: the interpolator derives it from the nodes, and only while
    // the manager's current type is SmoothRotation.
    interpolator.m_startNode = m_startNode;
    interpolator.m_endNode = m_endNode;
    interpolator.m_active = true;
    interpolator.m_rotateSpeed = m_rotateSpeed;
}

}  // namespace tromble
