/*
 * Plays the roll clip once after a delay and, separately, turns two animation events into effects
 * while the component is enabled. The two halves share no state: the coroutine comes from Start,
 * the subscriptions last from OnEnable to OnDisable.
 */
#include "game/enemies/EnemyGenericRoller.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/MyAudioManager.h"
#include "game/enemies/AttackEffects.h"
#include "game/player/GenericAnimationProxy.h"
#include "game/player/SharedSound.h"

namespace tromble {

void EnemyGenericRoller::Reflect(engine::TypeBuilder<EnemyGenericRoller>& type) {
    type.Field("attackDelay", &EnemyGenericRoller::attackDelay)
        .Field("rollerAnimation", &EnemyGenericRoller::rollerAnimation)
        .Field("m_attackParticle", &EnemyGenericRoller::m_attackParticle);
}
TROMBLE_COMPONENT(EnemyGenericRoller);

void EnemyGenericRoller::OnEnable() {
    m_animProxy = engine::Ref<GenericAnimationProxy>(GetComponentInChildren<GenericAnimationProxy>(true));
    GenericAnimationProxy* proxy = m_animProxy.Get();
    if (!proxy) return;
    m_onWindUp = proxy->OnAction02.Subscribe(
        [this] { SharedSound::PlayAt(&MyAudioManager::Audio_HammerPreAttack, transform().position()); });
    m_onAttack = proxy->OnAction03.Subscribe(
        [this] { AttackEffects::PlayAttack(transform().position(), m_attackParticle.Get()); });
}

// The handlers capture `this`, so both subscriptions are given up here and OnEnable makes them
// anew.
void EnemyGenericRoller::OnDisable() {
    m_onWindUp = {};
    m_onAttack = {};
}

void EnemyGenericRoller::Start() { StartCoroutine(WaitBeforeAnimation()); }

engine::Routine EnemyGenericRoller::WaitBeforeAnimation() {
    co_await engine::WaitForSeconds(attackDelay);
    // The reference is read after the wait, so an animation that is gone by then just leaves the
    // roll out.
    if (engine::Animation* roll = rollerAnimation.Get()) roll->Play();
}

}  // namespace tromble
