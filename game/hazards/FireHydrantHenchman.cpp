/*
 * Switches a deadly volume, its particles and a looping sound on and off together from one endless
 * coroutine. Spray and Pause are the two halves of the rhythm and keep these parts in step. A
 * revive goes through Restart, which uses Pause to get back to the resting state before a new
 * coroutine begins.
 */
#include "game/hazards/FireHydrantHenchman.h"

#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/player/SharedSound.h"

namespace tromble {

void FireHydrantHenchman::Reflect(engine::TypeBuilder<FireHydrantHenchman>& type) {
    type.Field("m_deathObject", &FireHydrantHenchman::m_deathObject)
        .Field("m_waterParticleSystems", &FireHydrantHenchman::m_waterParticleSystems)
        .Field("m_attackDuration", &FireHydrantHenchman::m_attackDuration)
        .Field("m_attackInterval", &FireHydrantHenchman::m_attackInterval)
        .Field("m_delayBeforeFirstAttack", &FireHydrantHenchman::m_delayBeforeFirstAttack);
}
TROMBLE_COMPONENT(FireHydrantHenchman);

void FireHydrantHenchman::Start() { m_sequence = StartCoroutine(Sequence()); }

void FireHydrantHenchman::OnEnable() {
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { Restart(); });
}

void FireHydrantHenchman::OnDisable() { m_reviveSubscription.Reset(); }

engine::Routine FireHydrantHenchman::Sequence() {
    // This delay stands outside the loop and counts once per run of the sequence: with a delay of
    // 1 and both other times 2, it sprays from 1 to 3 s and from 5 to 7 s.
    co_await engine::WaitForSeconds(m_delayBeforeFirstAttack);
    while (true) {
        Spray();
        co_await engine::WaitForSeconds(m_attackDuration);
        Pause();
        co_await engine::WaitForSeconds(m_attackInterval);
    }
}

void FireHydrantHenchman::Spray() {
    m_spraying = true;
    if (engine::GameObject* deadly = m_deathObject.Get()) deadly->SetActive(true);
    if (engine::AudioSource* source = m_attackAudioSource.Get()) {
        source->Play();  // the pool keeps a looped source for its caller: the hydrant reuses it
    } else {
        AudioManager* audio = AudioManager::Instance();
        const AudioClipData* sound = SharedSound::Get(&MyAudioManager::Audio_RollerPreAttack);
        // If the manager or the sound is missing, the reference stays empty and the next spray
        // tries again; the water is deadly either way.
        if (audio && sound)
            m_attackAudioSource = engine::Ref<engine::AudioSource>(audio->PlaySFX(sound, transform(), true));
    }
    LevelObjects::Play(m_waterParticleSystems);
}

void FireHydrantHenchman::Pause() {
    m_spraying = false;
    LevelObjects::Stop(m_waterParticleSystems);
    if (engine::GameObject* deadly = m_deathObject.Get()) deadly->SetActive(false);
    if (engine::AudioSource* source = m_attackAudioSource.Get()) source->Stop();
}

void FireHydrantHenchman::Restart() {
    // A revive before Start must not begin the rhythm, since Start would then launch a second
    // sequence beside it.
    if (!started()) return;
    if (m_sequence) StopCoroutine(m_sequence);
    // The stopped coroutine may have been in the middle of a spray and can't reach its own Pause
    // any more; without this call the volume would stay deadly through the first delay.
    Pause();
    m_sequence = StartCoroutine(Sequence());
}

}  // namespace tromble
