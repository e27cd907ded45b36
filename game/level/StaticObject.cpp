/*
 * Keeps the player out of a solid object by combining collision callbacks with a per-frame push.
 * `OnCollisionEnter` stores the push direction and plays the bump sound, `OnCollisionStay` and
 * `OnCollisionExit` maintain `m_touching`, and `Update` reads both to move the player. `Update`
 * also runs the timer that limits the sound.
 */
#include "game/level/StaticObject.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelRun.h"
#include "game/player/CharacterAudioController.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

TROMBLE_COMPONENT(StaticObject);

void StaticObject::Start() {
    const int layer = engine::Layers::NameToLayer(LayerName);
    // A negative index means the name is unknown; the object then keeps its present layer.
    if (layer >= 0) gameObject().SetLayer(layer);
    else engine::Log::Warning("StaticObject on '" + name() + "': no layer is named \"StaticObject\"");
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    }
}

void StaticObject::Update() {
    // The timer starts at 0, so a bump in the first second after start is silent too.
    m_canPlayAudio = m_audioTimer >= BumpSoundInterval;
    m_audioTimer += engine::Time::DeltaTime();
    if (!LevelRun::IsState(GameState::Ingame)) {
        // Exits outside the run are ignored by `IsPlayerDuringRun`, so the flag is cleared here;
        // otherwise it could still be set when the run resumes.
        m_touching = false;
        return;
    }
    PlayerCharacter* player = LevelRun::Player();
    if (!m_touching || !player) return;
    player->StopForceMove();
    // The step is per frame, not per second: 0.1 units at 60 frames per second adds up to 6 units
    // a second.
    player->transform().SetPosition(player->transform().position() + m_direction * m_bounceForce);
}

bool StaticObject::IsPlayerDuringRun(const engine::Collision& collision) {
    return collision.collider && LevelRun::IsPlayer(*collision.collider) && LevelRun::IsState(GameState::Ingame);
}

void StaticObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayerDuringRun(collision)) return;
    if (collision.contactCount() > 0) {
        const engine::Vec3 normal = collision.GetContact(0).normal;
        // A zero-length normal cannot be normalised, so the previous direction is kept, as it is
        // when there are no contacts.
        if (glm::length(normal) > 0.0f) m_direction = -glm::normalize(normal);
    }
    if (!m_canPlayAudio) return;
    if (PlayerCharacter* player = LevelRun::Player())
        if (CharacterAudioController* voice = player->AudioController.Get()) voice->PlayBump();
    m_canPlayAudio = false;
    m_audioTimer = 0.0f;
}

void StaticObject::OnCollisionStay(const engine::Collision& collision) {
    if (IsPlayerDuringRun(collision)) m_touching = true;
}

void StaticObject::OnCollisionExit(const engine::Collision& collision) {
    if (IsPlayerDuringRun(collision)) m_touching = false;
}

}  // namespace tromble
