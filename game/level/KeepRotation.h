#pragma once
/// Keeps its object's world orientation whatever its parent does: the world Euler angles it had
/// at start are restored after every frame's updates.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace tromble {

class KeepRotation : public engine::Component {
public:
    /// Runtime: the world Euler angles at start, degrees.
    engine::Vec3 m_orig{0.0f};

    void Start() override;
    void LateUpdate() override;
};

}  // namespace tromble
