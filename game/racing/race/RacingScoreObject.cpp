/*
 * Turns contacts with a track object into sound, points and a physical reaction. Both contact
 * callbacks and the reflected operation lead into Trigger, which tries the sound for any contact
 * and lets only the first one by the player go on to Score and then to Break or Hit. Start
 * prepares what the type needs later: the rigidbody for Hit or the explosion effect for Break. The
 * sound delay and the scored flag are independent, so an object that has scored can still sound.
 */
#include "game/racing/race/RacingScoreObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void RacingScoreObject::Reflect(engine::TypeBuilder<RacingScoreObject>& type) {
    type.Field("m_type", &RacingScoreObject::m_type)
        .Field("m_points", &RacingScoreObject::m_points)
        .Field("m_impactMultiplier", &RacingScoreObject::m_impactMultiplier)
        .Field("m_objectsToHideOnCollision", &RacingScoreObject::m_objectsToHideOnCollision)
        .Field("m_collisionAudio", &RacingScoreObject::m_collisionAudio)
        .Field("m_minDelayBetweenAudioClips", &RacingScoreObject::m_minDelayBetweenAudioClips)
        .Field("m_destroyAfterSeconds", &RacingScoreObject::m_destroyAfterSeconds)
        .Field("m_explosionEffectPrefab", &RacingScoreObject::m_explosionEffectPrefab)
        .Field("m_customEvents", &RacingScoreObject::m_customEvents);
    type.Operation("Trigger", &RacingScoreObject::Trigger);
}
TROMBLE_COMPONENT(RacingScoreObject);

void RacingScoreObject::Start() {
    // Infinity exceeds any finite delay and stays infinite when frame times are added, so the wait
    // before the first touch does not matter.
    m_audioTimer = std::numeric_limits<float>::infinity();
    if (m_type == Type::Physics) {
        m_rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    } else if (m_explosionEffectPrefab) {
        m_explosionEffect = engine::Ref<ExplosionEffect>(
            engine::Instantiate(m_explosionEffectPrefab, transform().position(), engine::IdentityQuat(), &transform()));
    }
}

void RacingScoreObject::Update() { m_audioTimer += engine::Time::UnscaledDeltaTime(); }

void RacingScoreObject::OnCollisionEnter(const engine::Collision& collision) { Trigger(collision.gameObject); }

void RacingScoreObject::OnTriggerEnter(engine::Collider& other) { Trigger(&other.gameObject()); }

void RacingScoreObject::Trigger(engine::GameObject* colObject) {
    PlayRandomAudioClip();
    if (!colObject || !colObject->CompareTag(LevelRun::PlayerTag) || m_activated) return;
    Score();
    if (m_type == Type::Destroy) Break();
    else Hit();
}

void RacingScoreObject::PlayRandomAudioClip() {
    if (m_collisionAudio.Sets.empty() || m_audioTimer < m_minDelayBetweenAudioClips) return;
    // Returning before the timer is reset means that a touch outside Ingame does not start a new
    // delay.
    if (!LevelRun::IsState(GameState::Ingame)) return;
    m_audioTimer = 0.0f;
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->PlaySFX(m_collisionAudio.GetRandomClipSet(), transform().position(), false);
}

void RacingScoreObject::Score() {
    LevelObjects::SetActive(m_objectsToHideOnCollision, false);
    // Set before the points are added and the events fire, so a handler that leads back into
    // Trigger cannot score the object twice.
    m_activated = true;
    if (GameManager* manager = GameManager::Instance()) manager->AddPoints(m_points);
    MyAudioManager::PlayFlat(&MyAudioManager::Audio_RacingGiveScore01);
    OnScored.Invoke(m_points);
    m_customEvents.Invoke();
}

void RacingScoreObject::Break() {
    if (ExplosionEffect* effect = m_explosionEffect.Get()) effect->Play();
    OnDestroy.Invoke();
    gameObject().SetActive(false);
}

void RacingScoreObject::Hit() {
    if (engine::Rigidbody* body = m_rb.Get()) {
        const PlayerCharacter* player = LevelRun::Player();
        // Without a player character both positions are the same, the length is 0 and no impulse
        // is given.
        const engine::Vec3 from = player ? player->transform().position() : transform().position();
        const engine::Vec3 away = transform().position() - from;
        const float length = glm::length(away);
        // Dividing by the length leaves the strength to the multiplier alone: an offset of (3, 0,
        // 4) has length 5, and a multiplier of 10 gives the impulse (6, 0, 8).
        if (length > 0.0f) body->AddForce(away / length * m_impactMultiplier, engine::ForceMode::Impulse);
    }
    // Removal is scheduled even without a rigidbody. Until then the object can still be touched,
    // but m_activated keeps it from scoring again.
    engine::Destroy(&gameObject(), m_destroyAfterSeconds);
}

}  // namespace tromble
