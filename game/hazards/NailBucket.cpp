/*
 * Spends the bucket on its first trigger, whether by the player's touch or by the registered
 * operation: sound, burst, one spilled object, then its own destruction. The destruction comes
 * last because the steps before it read the bucket's transform.
 */
#include "game/hazards/NailBucket.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/level/LevelSounds.h"

namespace tromble {

void NailBucket::Reflect(engine::TypeBuilder<NailBucket>& type) {
    type.Field("m_nailPrefab", &NailBucket::m_nailPrefab)
        .Field("m_explosionParticle", &NailBucket::m_explosionParticle);
    type.Operation("Trigger", &NailBucket::Trigger);
}
TROMBLE_COMPONENT(NailBucket);

void NailBucket::OnTriggerEnter(engine::Collider& other) {
    if (LevelRun::IsPlayer(other)) Trigger();
}

void NailBucket::Trigger() {
    // Touch and operation both lead here, so the flag keeps a second call from spilling again.
    if (m_used) return;
    m_used = true;
    LevelSounds::PlayAt(&MyAudioManager::Audio_GlassBottleHit01, transform().position());
    LevelObjects::PlayDetachedBurst(m_explosionParticle);
    SpillNails();
    engine::Destroy(&gameObject());
}

void NailBucket::SpillNails() {
    if (!m_nailPrefab) return;
    // The nail starts unrotated, however the bucket is turned.
    engine::GameObject* nail = engine::Instantiate(*m_nailPrefab, transform().position(), engine::IdentityQuat());
    if (!nail) return;
    if (auto* body = nail->GetComponent<engine::Rigidbody>()) {
        const engine::Transform& bucket = transform();
        body->AddForce(engine::Vectors::Up * SpillUpForce, engine::ForceMode::Force);
        // The push goes along the world's up axis, but the torque is built from the bucket's axes,
        // so only the spin depends on how the bucket lies.
        body->AddTorque(bucket.forward() * SpillTorqueForward + bucket.right() * SpillTorqueRight +
                            bucket.up() * SpillTorqueUp,
                        engine::ForceMode::Force);
    }
    // Listeners hear of the nail after it has been pushed; one without a rigidbody is still
    // announced, one without a collider is not.
    if (auto* collider = nail->GetComponentInChildren<engine::Collider>()) OnNailSpilled.Invoke(*collider);
}

}  // namespace tromble
