#pragma once
/// A rolling attacker (the rolling pin): its roll clip starts `attackDelay` seconds after the
/// component starts; its clip's second and third actions (through the `GenericAnimationProxy`
/// in its children) play the wind-up and strike sounds at its position. It kills through the
/// deadly colliders authored with it, not by itself.
#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

class GenericAnimationProxy;

class EnemyGenericRoller : public engine::Component {
public:
    float attackDelay = 0.0f;
    engine::Ref<engine::Animation> rollerAnimation;
    engine::Ref<engine::ParticleSystem> m_attackParticle;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<EnemyGenericRoller>& type);

private:
    engine::Routine WaitBeforeAnimation();

    engine::Ref<GenericAnimationProxy> m_animProxy;
    engine::Subscription m_onWindUp;
    engine::Subscription m_onAttack;
};

}  // namespace tromble
