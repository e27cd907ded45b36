#pragma once
/// The animator front of a boss model: five operations that each set one trigger of the boss's
/// state-machine animator. Without an animator they do nothing.
#include "engine/anim/Animator.h"

namespace tromble {

class EnemyBossController : public engine::Component {
public:
    engine::Ref<engine::Animator> m_animator;
    const char* const m_animIDWalk = "Walk";
    const char* const m_animIDIdle = "Idle";
    const char* const m_animIDAttack = "BeginAttack";
    const char* const m_animIDShake = "Shake";
    const char* const m_animIDSquish = "Squish";

    bool WantsUpdates() const override { return false; }

    void Idle() { SetTrigger(m_animIDIdle); }
    void Walk() { SetTrigger(m_animIDWalk); }
    void Attack() { SetTrigger(m_animIDAttack); }
    void Shake() { SetTrigger(m_animIDShake); }
    void Squish() { SetTrigger(m_animIDSquish); }

    static void Reflect(engine::TypeBuilder<EnemyBossController>& type);

private:
    void SetTrigger(const char* trigger);
};

}  // namespace tromble
