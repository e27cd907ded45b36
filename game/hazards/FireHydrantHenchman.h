#pragma once
/// A fire hydrant that sprays deadly water in a fixed rhythm, from the moment it starts:
/// wait `m_delayBeforeFirstAttack`; then repeat: spray for `m_attackDuration` (the deadly
/// volume `m_deathObject` active, every water particle system playing, the catalogue's
/// `Audio_RollerPreAttack` looping on the hydrant), pause for `m_attackInterval` (volume
/// inactive, particles and sound stopped). All waits are scaled time.
/// A revive stops the spray and starts the rhythm again from its first delay, so the player is
/// never put back into a running jet.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"

namespace tromble {

class FireHydrantHenchman : public engine::Component {
public:
    /// Carries the deadly spray volume.
    engine::Ref<engine::GameObject> m_deathObject;
    std::vector<engine::Ref<engine::ParticleSystem>> m_waterParticleSystems;
    float m_attackDuration = 2.0f;
    float m_attackInterval = 2.0f;
    float m_delayBeforeFirstAttack = 0.0f;

    /// Run time: the looping spray sound, taken from the pool at the first spray and played
    /// again at every later one (a looped pool source stays locked to its caller for good).
    engine::Ref<engine::AudioSource> m_attackAudioSource;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Whether it is spraying now.
    bool Spraying() const { return m_spraying; }

    static void Reflect(engine::TypeBuilder<FireHydrantHenchman>& type);

private:
    engine::Routine Sequence();
    void Spray();
    void Pause();
    void Restart();

    bool m_spraying = false;
    engine::RoutineHandle m_sequence;
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
