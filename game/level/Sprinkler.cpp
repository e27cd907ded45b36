/*
 * Runs a water jet as a repeating sphere cast and keeps the visible stream and splash in step with
 * what the cast hits. `Start` launches the casting loop, which hands each solid hit to `CutJet`.
 * `Stop` clears `isAlive`, the flag that loop tests, and starts a second routine for the delayed
 * shutdown effects.
 */
#include "game/level/Sprinkler.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/StreamCut.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void Sprinkler::Reflect(engine::TypeBuilder<Sprinkler>& type) {
    type.Field("m_nozzle1", &Sprinkler::m_nozzle1)
        .Field("m_streamSplash", &Sprinkler::m_streamSplash)
        .Field("m_waterParticleSystem", &Sprinkler::m_waterParticleSystem)
        .Field("m_causeOfDeath", &Sprinkler::m_causeOfDeath)
        .Field("m_sprinklerAnimation", &Sprinkler::m_sprinklerAnimation)
        .Field("m_sprinklerHeadAnimation", &Sprinkler::m_sprinklerHeadAnimation)
        .Field("m_sprinklerHeadAnimationClipDie", &Sprinkler::m_sprinklerHeadAnimationClipDie)
        .Field("m_sprinklerAudioSource", &Sprinkler::m_sprinklerAudioSource)
        .Field("m_objectsToHideOnStop", &Sprinkler::m_objectsToHideOnStop)
        .Field("m_LayerMask", &Sprinkler::m_LayerMask);
    type.Operation("Stop", &Sprinkler::Stop);
}
TROMBLE_COMPONENT(Sprinkler);

void Sprinkler::Start() { StartCoroutine(JetRoutine()); }

engine::Routine Sprinkler::JetRoutine() {
    // The flag is tested again after each wait, so a stopped sprinkler makes no further cast and
    // the routine ends when it next wakes, at most about one interval later.
    while (isAlive) {
        CastJet();
        co_await engine::WaitForSeconds(CastInterval);
    }
}

void Sprinkler::CastJet() {
    const engine::GameObject* nozzle = m_nozzle1.Get();
    if (!nozzle) return;
    const engine::Vec3 origin = nozzle->transform().position();
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(origin, JetRadius, nozzle->transform().forward(), hit, JetLength,
                                     m_LayerMask.value, engine::QueryTriggerInteraction::Collide))
        return;
    engine::GameObject* splash = m_streamSplash.Get();
    // The cast yields a single hit, so returning here also leaves a solid object behind the
    // trigger untouched for this cast. The particles are not cut either.
    if (hit.collider && hit.collider->isTrigger()) {
        if (splash) splash->SetActive(false);
        return;
    }
    if (hit.collider && LevelRun::IsPlayer(*hit.collider) && LevelRun::IsState(GameState::Ingame))
        if (PlayerCharacter* player = LevelRun::Player()) player->Die(m_causeOfDeath);
    // Cutting and splash follow for any solid hit, whether or not the player was killed.
    CutJet(origin, hit);
    if (splash) {
        splash->SetActive(true);
        splash->transform().SetPosition(hit.point);
    }
}

// The reach is the straight distance to the hit point, which can lie off the axis because the cast
// is a thick sphere. A point 2 units ahead and 1.5 to the side gives a reach of 2.5.
void Sprinkler::CutJet(const engine::Vec3& nozzle, const engine::RaycastHit& hit) {
    if (engine::ParticleSystem* jet = m_waterParticleSystem.Get())
        StreamCut::Beyond(*jet, nozzle, glm::distance(nozzle, hit.point));
}

void Sprinkler::Stop() {
    isAlive = false;
    if (engine::Animation* sweep = m_sprinklerAnimation.Get()) sweep->Stop();
    StartCoroutine(DieRoutine());
}

engine::Routine Sprinkler::DieRoutine() {
    co_await engine::WaitForSeconds(DieDelay);
    // A missing head or clip skips just this animation; the sound and the listed objects are still
    // handled. The clip becomes the default first because `Play` is called without a name.
    if (engine::Animation* head = m_sprinklerHeadAnimation.Get(); head && m_sprinklerHeadAnimationClipDie) {
        head->AddClip(m_sprinklerHeadAnimationClipDie);
        head->clip = m_sprinklerHeadAnimationClipDie;
        head->Play();
    }
    if (engine::AudioSource* source = m_sprinklerAudioSource.Get()) source->Stop();
    LevelObjects::SetActive(m_objectsToHideOnStop, false);
}

}  // namespace tromble
