#pragma once
/// Turns its object towards the player (plus an offset) after every frame's updates.
///
/// The blend per frame is `m_speed` × the time scale, not × frame time: the turn is a per-frame
/// constant (at 60 frames per second) that a cutscene fast-forward speeds up with everything else.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class LookAtPlayer : public engine::Component {
public:
    /// Fraction of the remaining turn per frame at time scale 1.
    float m_speed = 0.0f;
    /// Added to the player's position, world units.
    engine::Vec3 m_offset{0.0f};
    /// Runtime: the player's transform, taken at start.
    engine::Ref<engine::Transform> m_target;
    /// Runtime: turning is on.
    bool m_active = true;

    void Start() override;
    void LateUpdate() override;

    /// Switches the turning on or off.
    void SetActive(bool active) { m_active = active; }

    static void Reflect(engine::TypeBuilder<LookAtPlayer>& type);
};

}  // namespace tromble
