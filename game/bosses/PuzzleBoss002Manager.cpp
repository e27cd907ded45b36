/*
 * Handles the fight from the moment the boss is hit. BossGetHit passes the hit to the boss,
 * switches the trap state and the deadly collider off, then starts one of two coroutines according
 * to the boss's hitpoints. LerpBossToOrigin brings the boss back to the pose stored by Start and
 * makes it deadly again, while FinishSequence takes control from the player, shows the ending and
 * lowers the goal. Update ties the cheese objects to the trap state throughout.
 */
#include "game/bosses/PuzzleBoss002Manager.h"

#include "engine/anim/AnimContent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/bosses/BossFinish.h"
#include "game/camera/CameraEventSequence.h"
#include "game/enemies/EnemyFollower.h"
#include "game/level/CarriableObject.h"
#include "game/level/LevelRun.h"
#include "game/level/VariateAnimationSpeed.h"
#include "game/player/HitpointData.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/UserInput.h"

namespace tromble {

void PuzzleBoss002Manager::Reflect(engine::TypeBuilder<PuzzleBoss002Manager>& type) {
    type.Field("m_bossAI", &PuzzleBoss002Manager::m_bossAI)
        .Field("m_origin", &PuzzleBoss002Manager::m_origin)
        .Field("m_animParent", &PuzzleBoss002Manager::m_animParent)
        .Field("m_bossDeathCollider", &PuzzleBoss002Manager::m_bossDeathCollider)
        .Field("m_endSequence", &PuzzleBoss002Manager::m_endSequence)
        .Field("m_rope", &PuzzleBoss002Manager::m_rope)
        .Field("m_goalAnimator", &PuzzleBoss002Manager::m_goalAnimator)
        .Field("m_goalLowerClip", &PuzzleBoss002Manager::m_goalLowerClip)
        .Field("m_goalAnimVariator", &PuzzleBoss002Manager::m_goalAnimVariator)
        .Field("m_goalGameObject", &PuzzleBoss002Manager::m_goalGameObject)
        .Field("m_cheeseObjects", &PuzzleBoss002Manager::m_cheeseObjects);
    type.Operation("SetTrapActive", &PuzzleBoss002Manager::SetTrapActive)
        .Operation("BossGetHit", &PuzzleBoss002Manager::BossGetHit);
}
TROMBLE_COMPONENT(PuzzleBoss002Manager);

void PuzzleBoss002Manager::Start() {
    // The pose is copied once, so moving the origin object later does not change where the boss
    // returns to.
    if (const engine::Transform* home = m_origin.Get()) {
        m_origPosition = home->position();
        m_origRotation = home->rotation();
    }
}

void PuzzleBoss002Manager::Update() {
    // Applied every frame, so a change of the trap state reaches the cheese objects at the next
    // update: they can be picked up only while the trap is inactive.
    for (const engine::Ref<CarriableObject>& cheese : m_cheeseObjects)
        if (cheese) cheese->SetPickable(!m_trapIsActive);
}

void PuzzleBoss002Manager::SetDeathColliderEnabled(bool enabled) {
    if (engine::Collider* deadly = m_bossDeathCollider.Get()) deadly->SetEnabled(enabled);
}

void PuzzleBoss002Manager::BossGetHit() {
    EnemyFollower* boss = m_bossAI.Get();
    if (boss) {
        boss->GetHit();
        boss->ResetTargetToOrigin();
    }
    m_trapIsActive = false;
    SetDeathColliderEnabled(false);
    const HitpointData* hitpoints = boss ? boss->m_hitpointData.Get() : nullptr;
    // Tested after GetHit, so the choice uses the hitpoints as that call left them. The fight ends
    // below zero: at 0 the boss still goes home, at -1 it is finished. Without a boss or hitpoint
    // data the return routine is chosen.
    if (hitpoints && hitpoints->CurrentHitpoint < 0) StartCoroutine(FinishSequence());
    else StartCoroutine(LerpBossToOrigin());
}

engine::Routine PuzzleBoss002Manager::LerpBossToOrigin() {
    if (EnemyFollower* boss = m_bossAI.Get()) {
        boss->SetSpeed(0.0f);
        boss->ResetTargetToOrigin();
    }
    co_await engine::WaitForSeconds(HomePauseSeconds);
    // As t grows, each frame closes that fraction of the gap still left, so the glide starts
    // gently and ends fast.
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime() / HomeGlideSeconds) {
        if (EnemyFollower* boss = m_bossAI.Get()) {
            boss->transform().SetPosition(engine::Lerp(boss->transform().position(), m_origPosition, t));
            boss->transform().SetRotation(engine::Slerp(boss->transform().rotation(), m_origRotation, t));
        }
        // The angles are blended as plain numbers, not along the shortest turn: a yaw of 350 at t
        // = 0.5 becomes 265 on its way to 180.
        if (engine::Transform* model = m_animParent.Get())
            model->SetLocalEulerAngles(engine::Lerp(model->localEulerAngles(), engine::Vec3(0.0f, 180.0f, 0.0f), t));
        co_await engine::NextFrame();
    }
    // Held back until the glide is over, so the boss cannot kill through this collider while it is
    // being moved home.
    SetDeathColliderEnabled(true);
}

engine::Routine PuzzleBoss002Manager::FinishSequence() {
    if (m_finished) co_return;
    m_finished = true;
    if (PlayerCharacter* player = LevelRun::Player()) player->StopForceMove();
    // Input stays off across all three waits below and is given back by the last line, so any new
    // early exit in between must restore it too.
    if (UserInput* input = UserInput::Instance()) input->SetInputEnabled(false);
    co_await engine::WaitForSeconds(StopSeconds);
    if (CameraEventSequence* ending = m_endSequence.Get()) ending->Activate();
    co_await engine::WaitForSeconds(CameraSeconds);
    BossFinish::LowerGoal(m_goalAnimator.Get(), m_goalLowerClip, m_goalAnimVariator.Get());
    // Repeated here because a return started by an earlier hit may have switched the collider on
    // again during the waits.
    SetDeathColliderEnabled(false);
    BossFinish::PlayWinMusic();
    BossFinish::ReportBossMission("PuzzleBoss002Manager on '" + name() + "'");
    co_await engine::WaitForSeconds(GoalSeconds);
    if (engine::GameObject* rope = m_rope.Get()) rope->SetActive(false);
    // Follows the wait so that the goal is released from its parent only after it has had time to
    // come down.
    BossFinish::DetachGoal(m_goalGameObject.Get());
    if (UserInput* input = UserInput::Instance()) input->SetInputEnabled(true);
}

}  // namespace tromble
