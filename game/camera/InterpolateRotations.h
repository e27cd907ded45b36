#pragma once
/// Turns the camera follower towards `TargetRotation`, a fraction smoothed frame time ×
/// `m_rotateSpeed` of the way each frame while active.
///
/// While the camera manager's type is SmoothRotation, the target is recomputed every frame from
/// where the follower stands between two nodes: with d1, d2 its distances to the start and end
/// node and d the distance between the nodes, the weight is 1 past the end (d1 > d, d2 < d),
/// 0 before the start (d1 < d, d2 > d) and d1 / (d1 + d2) otherwise; the target blends the
/// start node's rotation into the end node's by that weight.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class InterpolateRotations : public engine::Component {
public:
    /// The rotation turned towards; the object's own rotation when the component is created.
    engine::Quat TargetRotation = engine::IdentityQuat();
    /// Fraction of the remaining turn per second.
    float m_rotateSpeed = 1.0f;
    bool m_active = false;
    engine::Ref<engine::Transform> m_startNode;
    engine::Ref<engine::Transform> m_endNode;

    void Awake() override;
    void Update() override;

    /// Zeroes the chosen Euler angles of this object's rotation.
    void ResetAxis(bool x, bool y, bool z);
    /// The SmoothRotation weight for distances d1 (start), d2 (end) and d (between the nodes).
    static float NodeWeight(float d1, float d2, float d);

    static void Reflect(engine::TypeBuilder<InterpolateRotations>& type);

private:
    void FollowNodes();
};

}  // namespace tromble
