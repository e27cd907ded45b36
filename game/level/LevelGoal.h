#pragma once
/// The goal of a walking level: a cage holding one of the character's friends. When the goal's
/// animation relay announces its event, the cage bursts open and, 2 s later, the level is won.
///
/// Rules:
/// - When it starts, the cage parts are made kinematic and exactly one friend (chosen
///   uniformly at random) is shown.
/// - `Trigger` acts once: the cage parts become dynamic and get an explosion force of 250 with
///   radius 20 from 3 units in front of the goal; after 2 s of scaled time the win animation
///   plays, the heart particles show, `FinishLevel` is reported and the game manager completes
///   the level.
/// - The set-piece animation calls the sound and effect hooks from its animation events.
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/LevelSounds.h"

namespace tromble {

class AnimationEventProxy;

class LevelGoal : public engine::Component {
public:
    static constexpr float ExplosionStrength = 250.0f;
    static constexpr float ExplosionRadius = 20.0f;
    /// How far in front of the goal the explosion centre lies.
    static constexpr float ExplosionDistance = 3.0f;
    /// Seconds from the burst to the level's completion.
    static constexpr float CompletionDelay = 2.0f;

    /// The goal has been reached.
    bool m_activated = false;
    /// Cage parts, frozen (kinematic) until the goal bursts.
    std::vector<engine::Ref<engine::Rigidbody>> m_physicObjects;
    /// Its event announcement sets the goal off.
    engine::Ref<AnimationEventProxy> m_animProxy;
    engine::Ref<engine::Animation> m_goalWinAnimation;
    engine::Ref<engine::GameObject> m_heartParticles;
    engine::Ref<engine::ParticleSystem> m_DustParticle01;
    engine::Ref<engine::ParticleSystem> m_goalFireworksParticle01;
    engine::Ref<engine::ParticleSystem> m_goalFireworksParticle02;
    engine::Ref<engine::ParticleSystem> m_goalFireworksParticle03;
    /// Alternative friends in the cage; one is shown.
    std::vector<engine::Ref<engine::GameObject>> m_friends;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Sets the goal off (once).
    void Trigger();
    /// Stops listening to the relay.
    void Disable();

    // Hooks called by the set-piece animation's events.
    /// The catalogue's `Audio_AxeWhoosh`, flat.
    void PlaySoundWohoo();
    /// `Audio_GoalBreak` at the goal, then the dust.
    void PlaySoundBreakCage();
    void PlayDustParticle();
    /// `Audio_GoalCheer` at the goal.
    void PlaySoundPlayerCharge();
    /// `Audio_GoalFireworks01`..`03` at the goal with the matching fireworks effect.
    void PlayFireworks01();
    void PlayFireworks02();
    void PlayFireworks03();

    static void Reflect(engine::TypeBuilder<LevelGoal>& type);

private:
    engine::Routine EndRoutine();
    void ShowOneFriend();
    void PlayFireworks(LevelSounds::CatalogueClip clip, const engine::Ref<engine::ParticleSystem>& effect);

    engine::Subscription m_proxySubscription;
};

}  // namespace tromble
