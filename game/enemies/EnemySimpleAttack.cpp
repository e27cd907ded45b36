/*
 * Alternates an idle wait and an attack clip in one endless coroutine, while the clip's own events
 * call back for the strike test and the sounds. The moment of the hit therefore lies in the clip,
 * not in the coroutine's timing. The follower's chase state gates the whole path: it is read
 * before an attack starts, while the clip plays and again at the strike.
 */
#include "game/enemies/EnemySimpleAttack.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/MyAudioManager.h"
#include "game/enemies/AttackEffects.h"
#include "game/enemies/EnemyFollower.h"
#include "game/level/LevelRun.h"
#include "game/player/GenericAnimationProxy.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"

namespace tromble {

void EnemySimpleAttack::Reflect(engine::TypeBuilder<EnemySimpleAttack>& type) {
    type.Field("m_deathPoint", &EnemySimpleAttack::m_deathPoint)
        .Field("m_extraDeathPoints", &EnemySimpleAttack::m_extraDeathPoints)
        .Field("m_deathRadius", &EnemySimpleAttack::m_deathRadius)
        .Field("m_attackInterval", &EnemySimpleAttack::m_attackInterval)
        .Field("m_delayBeforeFirstAttack", &EnemySimpleAttack::m_delayBeforeFirstAttack)
        .Field("m_animator", &EnemySimpleAttack::m_animator)
        .Field("m_clipIdle", &EnemySimpleAttack::m_clipIdle)
        .Field("m_clipAttack", &EnemySimpleAttack::m_clipAttack)
        .Field("m_deathCause", &EnemySimpleAttack::m_deathCause)
        .Field("m_attackParticle", &EnemySimpleAttack::m_attackParticle)
        .Field("m_attackRange", &EnemySimpleAttack::m_attackRange)
        .Field("m_follower", &EnemySimpleAttack::m_follower);
}
TROMBLE_COMPONENT(EnemySimpleAttack);

void EnemySimpleAttack::OnEnable() {
    m_animProxy = engine::Ref<GenericAnimationProxy>(GetComponentInChildren<GenericAnimationProxy>(true));
    GenericAnimationProxy* proxy = m_animProxy.Get();
    // Without a proxy the coroutine still plays its clips, but no clip event reaches the strike
    // test or the sounds.
    if (!proxy) return;
    m_onStrike = proxy->OnAction01.Subscribe([this] { CheckDeath(); });
    m_onWindUp = proxy->OnAction02.Subscribe([this] { PreAttackSound(); });
    m_onAttack = proxy->OnAction03.Subscribe([this] { AttackSound(); });
}

void EnemySimpleAttack::OnDisable() {
    m_onStrike = {};
    m_onWindUp = {};
    m_onAttack = {};
}

void EnemySimpleAttack::Start() { StartCoroutine(Sequence()); }

engine::Routine EnemySimpleAttack::Sequence() {
    while (true) {
        CrossFade(m_clipIdle);
        co_await engine::WaitForSeconds(m_attackInterval + m_delayBeforeFirstAttack);
        // Zeroing the field limits the extra delay to the first round: with an interval of 3 and a
        // delay of 2 the first wait is 5 s, each later one 3 s.
        m_delayBeforeFirstAttack = 0.0f;
        // An attack that is due but not allowed is held back, not skipped: it starts once the
        // condition holds, without another interval.
        if (!MayStartAttack()) co_await engine::WaitUntil([this] { return MayStartAttack(); });
        HoldFollower(true);
        CrossFade(m_clipAttack);
        // With no animator the condition is false at once, so the round goes on to the next
        // interval instead of hanging here.
        co_await engine::WaitWhile([this] {
            const engine::Animation* anim = m_animator.Get();
            return anim && anim->IsPlaying() && FollowerChases();
        });
        if (!FollowerChases()) StopAttackClip();  // hit or beaten mid-attack: the attack is dropped
        HoldFollower(false);
    }
}

void EnemySimpleAttack::CrossFade(const std::shared_ptr<engine::AnimationClip>& clip) {
    engine::Animation* anim = m_animator.Get();
    if (clip && anim) anim->CrossFade(clip->Name(), kClipFade);
}

void EnemySimpleAttack::StopAttackClip() {
    engine::Animation* anim = m_animator.Get();
    if (anim && m_clipAttack) anim->Stop(m_clipAttack->Name());
}

// Having no follower counts as chasing, so a stationary attacker passes each test built on this.
bool EnemySimpleAttack::FollowerChases() const {
    const EnemyFollower* follower = m_follower.Get();
    return !follower || follower->IsChasing();
}

// The run state is tested here only for an attacker with a follower; one without keeps swinging in
// other states, and Strike does its own check. A range of 0 needs neither figure nor strike point,
// while above 0 a missing one holds the attack back.
bool EnemySimpleAttack::MayStartAttack() const {
    if (m_follower.Get() && (!FollowerChases() || !LevelRun::IsState(GameState::Ingame))) return false;
    if (m_attackRange <= 0.0f) return true;
    const PlayerCharacter* player = LevelRun::Player();
    const engine::Transform* point = m_deathPoint.Get();
    return player && point && glm::distance(player->transform().position(), point->position()) <= m_attackRange;
}

// Once the chase has stopped both directions do nothing, so the release after a dropped attack
// can't set a hit or beaten follower active again.
void EnemySimpleAttack::HoldFollower(bool hold) {
    EnemyFollower* follower = m_follower.Get();
    if (follower && follower->IsChasing()) follower->SetActive(!hold);
}

void EnemySimpleAttack::CheckDeath() {
    // The clip's hit event can come after the chase has stopped but before the coroutine has
    // stopped the clip, so the chase is tested again.
    if (!FollowerChases()) return;
    Strike(m_deathPoint.Get());
    for (const engine::Ref<engine::Transform>& point : m_extraDeathPoints) Strike(point.Get());
}

void EnemySimpleAttack::Strike(const engine::Transform* point) {
    PlayerCharacter* player = LevelRun::Player();
    if (!point || !player || !LevelRun::IsState(GameState::Ingame)) return;
    // The distance is measured in 3D between the two positions, so height counts: with a radius of
    // 1, a figure 0.8 to the side and 0.8 below is about 1.13 away and is missed.
    if (glm::distance(player->transform().position(), point->position()) <= m_deathRadius) player->Die(m_deathCause);
}

void EnemySimpleAttack::PreAttackSound() {
    SharedSound::PlayAttached(&MyAudioManager::Audio_HammerPreAttack, transform(), false);
}

void EnemySimpleAttack::AttackSound() { AttackEffects::PlayAttack(transform().position(), m_attackParticle.Get()); }

}  // namespace tromble
