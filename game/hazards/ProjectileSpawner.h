#pragma once
/// Makes projectiles at a spawn node, one at a time on request or in a steady rhythm.
///
/// - `Initialize` sets `m_initialized` and starts the shooting routine: a shot at once, then one
///   every `m_shootInterval` seconds of scaled time, forever. A second call starts a second
///   routine (content calls it once). With `m_initializeOnStart` it is called at start.
/// - A routine that runs while `m_initialized` is false skips the shot and keeps its rhythm.
/// - `Stop` ends the running routine, if any.
/// - Every spawn copies `m_projectilePrefab` at the node's position and rotation and plays
///   `m_shootAudio` there, or the catalogue's `Audio_ConcreteMixerShooting01` when the spawner
///   has no clip of its own (a ball machine sounds unlike the mixer). `Shoot` leaves the
///   launch to the projectile (its `m_shootOnStart`); `ShootDefault` and `ShootWithForce` launch
///   it at once. Without a template or a node nothing is made and a warning names the spawner.
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/AudioClipData.h"
#include "game/hazards/Projectile.h"

namespace tromble {

class ProjectileSpawner : public engine::Component {
public:
    bool m_initializeOnStart = false;
    engine::ComponentTemplate<Projectile> m_projectilePrefab;
    /// Position and orientation of new projectiles.
    engine::Ref<engine::Transform> m_projectileSpawnNode;
    /// Seconds (scaled) between two shots of the routine.
    float m_shootInterval = 1.0f;
    /// The shot's sound; without a clip the catalogue's mixer shot plays.
    AudioClipData m_shootAudio;

    /// Run time.
    engine::RoutineHandle m_shootSequence;
    bool m_initialized = false;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    void Initialize();
    void Stop();
    /// Spawns one projectile; it launches itself if its `m_shootOnStart` is set.
    Projectile* Shoot();
    /// Spawns one projectile and launches it with its default impulse.
    Projectile* ShootDefault();
    /// Spawns one projectile and launches it with `force`.
    Projectile* ShootWithForce(const engine::Vec3& force);

    static void Reflect(engine::TypeBuilder<ProjectileSpawner>& type);

private:
    engine::Routine ShootSequence();
    void PlayShootAudio(const engine::Vec3& position) const;
    void ShootFromContent() { Shoot(); }
    void ShootDefaultFromContent() { ShootDefault(); }
};

}  // namespace tromble
