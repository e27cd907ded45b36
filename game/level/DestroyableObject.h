#pragma once
/// A breakable object: a touch by the player breaks it (by the rule of `m_type`), which plays
/// its burst, announces `OnDestroy` and counts toward its `Dash` mission.
///
/// Rules:
/// - When it starts, it copies its burst template at its position (no rotation) under itself
///   and, if its mission is open, gets a mission star.
/// - Touching (a collision or entering its trigger) by anything not tagged "Player" does
///   nothing. `All` breaks on any touch by the player, `OnlyTouch` only while the player is not
///   dashing, `OnlySpecial` only while the player is dashing.
/// - A break reports once, and only when the object carries a star. Without
///   `m_destroyOnBreak` the object stays and can break again: burst and announcement repeat,
///   the report does not.
#include "engine/content/Prefab.h"
#include "engine/core/Event.h"
#include "game/level/ExplosionEffect.h"
#include "game/progress/MissionSubType.h"

namespace tromble {

class DestroyableObject : public engine::Component {
public:
    enum class DestroyType { All = 0, OnlyTouch = 1, OnlySpecial = 2 };

    /// Announced whenever any breakable object breaks, with the one that broke (the action
    /// proxy on a breakable listens for its own).
    inline static engine::Event<DestroyableObject, DestroyableObject&> OnDestroy;

    DestroyType m_type = DestroyType::All;
    MissionSubType m_missionObjectType = MissionSubType::None;
    engine::Ref<engine::Transform> m_missionStarParent;
    /// Height of the star above the object.
    float m_missionStarOffset = 3.0f;
    /// Deactivate the object when it breaks.
    bool m_destroyOnBreak = false;
    /// Copied once when the object starts.
    engine::ComponentTemplate<ExplosionEffect> m_explosionEffectPrefab;

    // Runtime state.
    engine::Ref<ExplosionEffect> m_explosionEffect;
    engine::Ref<engine::GameObject> m_missionStar;
    bool m_activated = false;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    /// Breaks the object when `object` (what touched it) is the player and the rule of
    /// `m_type` allows it.
    void Trigger(engine::GameObject* object);
    /// Plays the burst, announces `OnDestroy`, reports, and deactivates the object when
    /// `m_destroyOnBreak` is set.
    void Break();

    static void Reflect(engine::TypeBuilder<DestroyableObject>& type);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::DestroyableObject::DestroyType, All, OnlyTouch, OnlySpecial);
