#pragma once
/// Blends its object's rotation towards a target's rotation, a fraction `m_speed` × frame time
/// of the way each frame, once initialised.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class RotateTowardsTarget : public engine::Component {
public:
    bool m_initializeOnStart = true;
    float m_speed = 15.0f;
    engine::Ref<engine::Transform> m_target;
    /// Runtime: turning is on.
    bool m_initialized = false;

    void Start() override;
    void Update() override;

    /// Starts turning.
    void Initialize() { m_initialized = true; }

    static void Reflect(engine::TypeBuilder<RotateTowardsTarget>& type);
};

}  // namespace tromble
