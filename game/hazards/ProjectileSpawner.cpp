/*
 * Produces projectiles for timed and requested shots alike. Both go through `Shoot`, which copies
 * the template, plays the sound and returns the new projectile, or null if nothing was made.
 * `ShootDefault` and `ShootWithForce` then launch that result in the same call. The routine uses
 * plain `Shoot`, so its projectiles rely on launching themselves.
 */
#include "game/hazards/ProjectileSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"

namespace tromble {

void ProjectileSpawner::Reflect(engine::TypeBuilder<ProjectileSpawner>& type) {
    type.Field("m_initializeOnStart", &ProjectileSpawner::m_initializeOnStart)
        .Field("m_projectilePrefab", &ProjectileSpawner::m_projectilePrefab)
        .Field("m_projectileSpawnNode", &ProjectileSpawner::m_projectileSpawnNode)
        .Field("m_shootInterval", &ProjectileSpawner::m_shootInterval)
        .Field("m_shootAudio", &ProjectileSpawner::m_shootAudio);
    // `Shoot` and `ShootDefault` are registered through wrappers that discard the returned
    // pointer.
    type.Operation("Initialize", &ProjectileSpawner::Initialize)
        .Operation("Stop", &ProjectileSpawner::Stop)
        .Operation("Shoot", &ProjectileSpawner::ShootFromContent)
        .Operation("ShootDefault", &ProjectileSpawner::ShootDefaultFromContent);
}
TROMBLE_COMPONENT(ProjectileSpawner);

void ProjectileSpawner::Start() {
    if (m_initializeOnStart) Initialize();
}

void ProjectileSpawner::Initialize() {
    // Set before the routine starts, so that its first pass already finds the flag true and fires
    // without waiting an interval.
    m_initialized = true;
    m_shootSequence = StartCoroutine(ShootSequence());
}

void ProjectileSpawner::Stop() {
    // `m_initialized` stays true; the shots end because the routine held in `m_shootSequence` is
    // stopped.
    if (m_shootSequence) StopCoroutine(m_shootSequence);
}

engine::Routine ProjectileSpawner::ShootSequence() {
    while (true) {
        if (m_initialized) Shoot();
        co_await engine::WaitForSeconds(m_shootInterval);
    }
}

Projectile* ProjectileSpawner::Shoot() {
    const engine::Transform* node = m_projectileSpawnNode.Get();
    // Checked before anything is made, so a null result also means that no sound was played.
    if (!m_projectilePrefab || !node) {
        engine::Log::Warning("ProjectileSpawner on '" + name() + "' has no projectile template or no spawn node");
        return nullptr;
    }
    Projectile* projectile = engine::Instantiate(m_projectilePrefab, node->position(), node->rotation());
    PlayShootAudio(node->position());
    return projectile;
}

void ProjectileSpawner::PlayShootAudio(const engine::Vec3& position) const {
    if (!m_shootAudio.IsValid()) {
        SharedSound::PlayAt(&MyAudioManager::Audio_ConcreteMixerShooting01, position);
        return;
    }
    // A clip of its own needs the audio manager; without an instance the shot is silent but the
    // projectile still exists.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(&m_shootAudio, position, false);
}

Projectile* ProjectileSpawner::ShootDefault() {
    Projectile* projectile = Shoot();
    // Launching here sets the projectile's `m_launched`, which keeps its `Start` from launching it
    // again. After a failed `Shoot` there is nothing to push and null is passed on.
    if (projectile) projectile->ShootDefault();
    return projectile;
}

Projectile* ProjectileSpawner::ShootWithForce(const engine::Vec3& force) {
    Projectile* projectile = Shoot();
    if (projectile) projectile->ShootWithForce(force);
    return projectile;
}

}  // namespace tromble
