#pragma once
/// A toast shot by the toaster. Deadly only with its first contact: at the first collision it
/// falls like a loose object (gravity on, drag 1, constraints released), plays
/// `Audio_ToastHit`, kills when that contact is the player and its deadly component is armed,
/// then loses that component and is removed 3 s later. One that first hits the floor is
/// harmless. A revive removes it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"

namespace tromble {

class DeathObject;

class ToastShootable : public engine::Component {
public:
    static constexpr float LifeAfterHit = 3.0f;
    static constexpr float DragAfterHit = 1.0f;

    engine::Ref<engine::Rigidbody> toastShootableRigid;
    engine::Ref<DeathObject> deathScript;
    /// Run time.
    bool hasCollided = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ToastShootable>& type);

private:
    engine::Routine DestroyObject();

    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
