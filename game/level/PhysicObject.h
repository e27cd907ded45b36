#pragma once
/// A physical prop (can, cup, bottle, ball) that flies off when the player kicks it and counts
/// toward its `Physics` mission.
///
/// Rules:
/// - For 0.2 s after it starts every collision is ignored; then it arms and, if its mission is
///   open, gets a mission star.
/// - An accepted collision hides and shows the listed objects. A kick (the other collider is
///   tagged "Player") also detaches the listed transforms, reports, fires the custom events and
///   pushes the prop away from the player by an impulse of `m_impactMultiplier`. Any accepted
///   collision whose relative speed is above 3 reports too (a hard hit by another prop, a fall).
/// - A prop reports once, and only when it carries a star (its star is hidden then).
/// - With collision clips, each accepted collision starts a cool-down of
///   `m_minDelayBetweenAudioClips` during which collisions are ignored.
/// - On a revive (with `m_rewindOnRevive`) the prop goes back to its start pose at rest and the
///   hide/show objects are restored; it stays counted.
#include <vector>

#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioClipDataList.h"
#include "game/progress/MissionSubType.h"

namespace tromble {

class PhysicObject : public engine::Component {
public:
    /// Relative speed above which any accepted collision reports, units/s.
    static constexpr float HardHitSpeed = 3.0f;
    /// Seconds after start during which collisions are ignored.
    static constexpr float ArmDelay = 0.2f;

    bool m_rewindOnRevive = false;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToHideOnCollision;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToShowOnCollision;
    /// Strength of the impulse a kick gives.
    float m_impactMultiplier = 1.0f;
    /// With at least one clip, every accepted collision starts the cool-down.
    AudioClipDataList m_collisionAudio;
    /// Seconds of the cool-down.
    float m_minDelayBetweenAudioClips = 0.5f;
    MissionSubType m_missionObjectType = MissionSubType::None;
    engine::Ref<engine::Transform> m_missionStarParent;
    /// Height of the star above the prop.
    float m_missionStarOffset = 3.0f;
    std::vector<engine::Ref<engine::Transform>> m_unparentTransformsOnCollision;
    engine::EventList m_customEventsOnCollision;

    // Runtime state.
    engine::Ref<engine::GameObject> m_missionStar;
    engine::Ref<engine::Rigidbody> m_rb;
    bool m_canAct = false;
    engine::Vec3 m_startPos{0.0f};
    engine::Quat m_startRot = engine::IdentityQuat();
    bool m_activated = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<PhysicObject>& type);

private:
    engine::Routine ArmRoutine();
    engine::Routine CooldownRoutine();
    void Kick(const engine::Collision& collision);
    void StartCooldown();
    void ReportMissionProgress();
    void Rewind();

    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
