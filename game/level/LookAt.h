#pragma once
/// Turns its object towards a target (plus a height offset), blending a fraction
/// `m_speed` × frame time of the way each frame. Axes whose flag is off keep the local Euler
/// angle the object had when the turning was initialised.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class LookAt : public engine::Component {
public:
    bool m_initializeOnStart = true;
    engine::Ref<engine::Transform> m_target;
    /// Added to the target's height, world units.
    float m_heightOffset = 0.0f;
    float m_speed = 0.0f;
    bool m_rotateXAxis = true;
    bool m_rotateYAxis = true;
    bool m_rotateZAxis = true;
    /// Runtime: turning is on.
    bool m_initialized = false;
    /// Runtime: local Euler angles when the turning was initialised, degrees.
    engine::Vec3 m_startEuler{0.0f};

    void Start() override;
    void Update() override;

    /// Remembers the local Euler angles and starts turning.
    void Initialize();
    /// Stops turning; the object keeps its present rotation.
    void Stop() { m_initialized = false; }

    static void Reflect(engine::TypeBuilder<LookAt>& type);
};

}  // namespace tromble
