#pragma once
/// A bucket of nails the player kicks over in the car boss level.
///
/// The player entering its trigger volume calls `Trigger`, which works once (`m_used`): the
/// catalogue's `Audio_GlassBottleHit01` plays at the bucket, the explosion particles play on
/// their own (detached, so they outlive the bucket), a nail object is made at the bucket's
/// position with no rotation and thrown by a force of world up × 40 and a torque of
/// (forward × 100 + right × 150 + up × 75) of the bucket, the nail's collider is announced on
/// `OnNailSpilled` (the car boss listens and makes it one of its obstacles), and the bucket's
/// object is destroyed. Without a nail template only the sound and particles play.
#include <memory>

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Collider;
}

namespace tromble {

class NailBucket : public engine::Component {
public:
    static constexpr float SpillUpForce = 40.0f;
    static constexpr float SpillTorqueForward = 100.0f;
    static constexpr float SpillTorqueRight = 150.0f;
    static constexpr float SpillTorqueUp = 75.0f;

    /// Raised with the collider of every spilled nail (the car boss makes it an obstacle).
    inline static engine::Event<NailBucket, engine::Collider&> OnNailSpilled;

    /// The spilled nails (a rigid body and a collider).
    std::shared_ptr<engine::Prefab> m_nailPrefab;
    engine::Ref<engine::ParticleSystem> m_explosionParticle;

    /// Run time.
    bool m_used = false;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    void Trigger();

    static void Reflect(engine::TypeBuilder<NailBucket>& type);

private:
    void SpillNails();
};

}  // namespace tromble
