/*
 * Blends its object's rotation towards TargetRotation while active. Camera setups switch it on and
 * either write that target themselves or supply two nodes. In the node case Update lets
 * FollowNodes derive the target from the object's position.
 */
#include "game/camera/InterpolateRotations.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/camera/CameraManager.h"

namespace tromble {

void InterpolateRotations::Reflect(engine::TypeBuilder<InterpolateRotations>& type) {
    type.Field("m_rotateSpeed", &InterpolateRotations::m_rotateSpeed)
        .Field("m_active", &InterpolateRotations::m_active)
        .Field("m_startNode", &InterpolateRotations::m_startNode)
        .Field("m_endNode", &InterpolateRotations::m_endNode);
}
TROMBLE_COMPONENT(InterpolateRotations);

// Starting from its own rotation means that switching on before a target is set causes no turn.
void InterpolateRotations::Awake() { TargetRotation = transform().rotation(); }

void InterpolateRotations::Update() {
    if (!m_active) return;
    transform().SetRotation(
        engine::Lerp(transform().rotation(), TargetRotation, engine::Time::SmoothDeltaTime() * m_rotateSpeed));
    // The target is refreshed after the turn, so a new node blend takes effect in the next frame.
    const CameraManager* manager = CameraManager::Instance();
    if (manager && manager->CurrentCameraType() == CameraSetup::CameraType::SmoothRotation) FollowNodes();
}

// With nodes 10 apart, distances 12 and 3 give 1, 4 and 12 give 0, and 3 and 9 give 3 / 12 = 0.25.
float InterpolateRotations::NodeWeight(float d1, float d2, float d) {
    if (d1 > d && d2 < d) return 1.0f;
    if (d1 < d && d2 > d) return 0.0f;
    // Both distances are zero when the nodes and the follower coincide; the start node's rotation
    // is then used instead of dividing by zero.
    return d1 + d2 > 0.0f ? d1 / (d1 + d2) : 0.0f;
}

void InterpolateRotations::FollowNodes() {
    const engine::Transform* start = m_startNode.Get();
    const engine::Transform* end = m_endNode.Get();
    // Without both nodes the last target stays in force.
    if (!start || !end) return;
    const engine::Vec3 position = transform().position();
    const float weight = NodeWeight(glm::distance(position, start->position()),
                                    glm::distance(position, end->position()),
                                    glm::distance(start->position(), end->position()));
    TargetRotation = engine::Lerp(start->rotation(), end->rotation(), weight);
}

void InterpolateRotations::ResetAxis(bool x, bool y, bool z) {
    engine::Vec3 euler = transform().eulerAngles();
    if (x) euler.x = 0.0f;
    if (y) euler.y = 0.0f;
    if (z) euler.z = 0.0f;
    transform().SetEulerAngles(euler);
}

}  // namespace tromble
