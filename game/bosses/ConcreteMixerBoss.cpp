/*
 * Drives the mixer from one timing coroutine, Mixing, which switches the flags that the rest of
 * the class reads. While m_canShoot is set, a second coroutine casts the stream, and m_isDeadly
 * decides whether a hit on the player kills or merely cuts the visible particles. Update turns the
 * body separately, from the first cycle on. Kill stops both coroutines and clears the flags.
 */
#include "game/bosses/ConcreteMixerBoss.h"

#include <algorithm>

#include "engine/anim/AnimContent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/StreamCut.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void ConcreteMixerBoss::Reflect(engine::TypeBuilder<ConcreteMixerBoss>& type) {
    type.Field("m_animation", &ConcreteMixerBoss::m_animation)
        .Field("m_mixingClip", &ConcreteMixerBoss::m_mixingClip)
        .Field("m_shootingClip", &ConcreteMixerBoss::m_shootingClip)
        .Field("m_deathClip", &ConcreteMixerBoss::m_deathClip)
        .Field("m_streamParticleSystem", &ConcreteMixerBoss::m_streamParticleSystem)
        .Field("m_raycastTransform", &ConcreteMixerBoss::m_raycastTransform)
        .Field("m_LayerMask", &ConcreteMixerBoss::m_LayerMask)
        .Field("m_causeOfDeath", &ConcreteMixerBoss::m_causeOfDeath);
    type.Operation("Activate", &ConcreteMixerBoss::Activate).Operation("Kill", &ConcreteMixerBoss::Kill);
}
TROMBLE_COMPONENT(ConcreteMixerBoss);

void ConcreteMixerBoss::Activate() {
    m_isActivated = true;
    StartCoroutine(Mixing());
}

engine::Routine ConcreteMixerBoss::Mixing() {
    while (m_isActivated) {
        // Nothing later in the cycle clears this flag, so the mixer keeps turning while it sprays;
        // Kill clears it.
        m_followPlayer = true;
        PlayOnly(m_mixingClip);
        co_await engine::WaitForSeconds(MixingSeconds);
        PlayOnly(m_shootingClip);
        if (engine::ParticleSystem* stream = m_streamParticleSystem.Get()) stream->Play();
        co_await engine::WaitForSeconds(WindUpSeconds);
        // Must be set before the cast routine starts, because that routine tests it first and
        // would otherwise end at once.
        m_canShoot = true;
        m_isDeadly = true;
        StartCoroutine(ShootingRaycast());
        co_await engine::WaitForSeconds(DeadlySeconds);
        StopClipAndStream();
        // Clearing this a second before m_canShoot leaves the casts running through the tail,
        // cutting the fading stream without killing.
        m_isDeadly = false;
        co_await engine::WaitForSeconds(TailSeconds);
        // The cast loop sees this at its next test, about 0.05 s later at most, so it has ended
        // well before the next cycle starts a new one.
        m_canShoot = false;
        co_await engine::WaitForSeconds(RestSeconds);
    }
}

engine::Routine ConcreteMixerBoss::ShootingRaycast() {
    while (m_canShoot) {
        CastStream();
        co_await engine::WaitForSeconds(CastInterval);
    }
}

void ConcreteMixerBoss::CastStream() {
    const engine::Transform* nozzle = m_raycastTransform.Get();
    if (!nozzle) return;
    const engine::Vec3 origin = nozzle->position();
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(origin, StreamRadius, nozzle->forward(), hit, StreamLength, m_LayerMask.value,
                                     engine::QueryTriggerInteraction::Ignore))
        return;
    if (!hit.collider || hit.collider->isTrigger()) return;
    // The player dies only if the spray is deadly and the run is in progress; the cut below
    // happens regardless of either.
    if (LevelRun::IsPlayer(*hit.collider) && m_isDeadly && LevelRun::IsState(GameState::Ingame))
        if (PlayerCharacter* player = LevelRun::Player()) player->Die(m_causeOfDeath);
    if (engine::ParticleSystem* stream = m_streamParticleSystem.Get())
        StreamCut::Beyond(*stream, origin, glm::distance(origin, hit.point));
}

void ConcreteMixerBoss::Update() {
    if (m_followPlayer) TurnTowardsPlayer();
}

void ConcreteMixerBoss::TurnTowardsPlayer() {
    const PlayerCharacter* player = LevelRun::Player();
    if (!player) return;
    engine::Vec3 direction = player->transform().position() - transform().position();
    direction.y = 0.0f;
    // With the player straight above or below, the flattened direction is almost zero and gives no
    // heading to look along.
    if (glm::length(direction) < 1e-4f) return;
    const engine::Quat look = engine::LookRotation(direction, transform().up());
    // The factor depends on the frame time: at 160 frames a second it is 80 / 160 = 0.5, half the
    // remaining turn, and at 80 or fewer it reaches 1 or more.
    transform().SetRotation(engine::Slerp(transform().rotation(), look, engine::Time::DeltaTime() * TurnRate));
}

void ConcreteMixerBoss::Kill() {
    // Comes first so that neither loop can resume and restart a clip or the stream over the death
    // clip.
    StopAllCoroutines();
    if (engine::ParticleSystem* stream = m_streamParticleSystem.Get()) stream->Stop();
    m_canShoot = false;
    m_isActivated = false;
    m_followPlayer = false;
    m_isDeadly = false;
    PlayOnly(m_deathClip);
}

void ConcreteMixerBoss::PlayOnly(const std::shared_ptr<engine::AnimationClip>& clip) {
    engine::Animation* player = m_animation.Get();
    if (!player) return;
    player->Stop();
    LevelObjects::PlayClip(player, clip);
}

void ConcreteMixerBoss::StopClipAndStream() {
    if (engine::Animation* player = m_animation.Get()) player->Stop();
    if (engine::ParticleSystem* stream = m_streamParticleSystem.Get()) stream->Stop();
}

}  // namespace tromble
