#pragma once
/// Trails a target's position with lag: each frame x and z (and y when asked) move a fraction
/// `m_speed` × frame time of the way to the target plus `m_offset`.
///
/// Rules:
/// - It follows while the run is `Ingame` or `WaitingForStart`, or in any state when
///   `m_followAfterDeath` is set (a scene without a game manager always follows).
/// - `m_userForcedY` pins the height at `m_forceYTo` after the follow step.
/// - Once a target it had is destroyed, the follower destroys its own object.
/// - `m_forceSetPlayerAsTarget` looks for the player when created and again at the start; a
///   level (a scene with `LevelData`) without one logs a warning, a menu does not.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class FollowTarget : public engine::Component {
public:
    /// Fraction of the remaining distance covered per second.
    float m_speed = 0.0f;
    engine::Ref<engine::Transform> m_target;
    /// When created, the player becomes the target.
    bool m_forceSetPlayerAsTarget = false;
    bool m_followAfterDeath = false;
    bool m_followOnYAxis = false;
    /// Added to the target's position, world units.
    engine::Vec3 m_offset{0.0f};
    /// When created, the object is detached from its parent (keeping its world pose).
    bool m_unparentOnStart = false;
    bool m_userForcedY = false;
    float m_forceYTo = 0.0f;
    /// Runtime switch of the following (see SetEnabled).
    bool m_enabled = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Sets the follow speed, the target and the two follow options in one call.
    void Initialize(float speed, engine::Transform* target, bool followAfterDeath, bool followOnYAxis);
    /// Switches the following on or off; the component itself stays enabled.
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    static void Reflect(engine::TypeBuilder<FollowTarget>& type);

private:
    bool MayFollow() const;
    /// Makes the player the target; false when there is no player.
    bool TargetThePlayer();
};

}  // namespace tromble
