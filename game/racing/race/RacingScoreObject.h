#pragma once
/// An object on the track worth points: knocked away (`Physics`) or smashed (`Destroy`) by the
/// player's car.
///
/// Rules (when a collision starts on it, or a collider enters its trigger, with object O):
/// - impact sound: a random clip of `m_collisionAudio` at the object, when the list is not
///   empty, the game state is Ingame and at least `m_minDelayBetweenAudioClips` real seconds
///   passed since the last one (the first touch always sounds);
/// - O not tagged "Player", or the object already scored: nothing more. A computer-driven car
///   only makes it sound; it stays available for the player;
/// - it scores once: `m_objectsToHideOnCollision` hidden, the game manager adds `m_points`,
///   `Audio_RacingGiveScore01` plays flat, `OnScored(points)` announces the points pop-up,
///   `m_customEvents` fire;
/// - `Destroy`: its explosion effect (copied at start under it) plays, `OnDestroy` is raised and
///   the object is deactivated. `Physics`: an impulse of (unit vector from the player character
///   to the object) × `m_impactMultiplier`; the object is removed `m_destroyAfterSeconds` later.
#include <limits>

#include "engine/content/EventList.h"
#include "engine/content/Prefab.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioClipDataList.h"
#include "game/level/ExplosionEffect.h"

namespace tromble {

class RacingScoreObject : public engine::Component {
public:
    enum class Type { Physics = 0, Destroy = 1 };

    /// Announced when any score object scores, with its points (the in-game UI pops them up).
    inline static engine::Event<RacingScoreObject, int> OnScored;

    Type m_type = Type::Physics;
    int m_points = 0;
    float m_impactMultiplier = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToHideOnCollision;
    AudioClipDataList m_collisionAudio;
    float m_minDelayBetweenAudioClips = 0.5f;
    float m_destroyAfterSeconds = 5.0f;
    engine::ComponentTemplate<ExplosionEffect> m_explosionEffectPrefab;
    engine::EventList m_customEvents;
    /// Raised when a `Destroy` object breaks.
    engine::Event<RacingScoreObject> OnDestroy;

    // Runtime state.
    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<ExplosionEffect> m_explosionEffect;
    float m_audioTimer = std::numeric_limits<float>::infinity();
    bool m_activated = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Something touched the object (see the rules).
    void Trigger(engine::GameObject* colObject);

    static void Reflect(engine::TypeBuilder<RacingScoreObject>& type);

private:
    void PlayRandomAudioClip();
    void Score();
    void Break();
    void Hit();
};

}  // namespace tromble

TROMBLE_ENUM(tromble::RacingScoreObject::Type, Physics, Destroy);
