/*
 * Runs the hammer fight as coroutines started by collision and animation callbacks. A dropped
 * weight starts HammerSequence, which halts the boss; the hammer's animation then calls
 * CheckBossDeath, and a boss in range starts BossReset. The two routines overlap and share
 * m_bossHit, m_prevSpeed and m_hitsNeeded: the first tells HammerSequence to leave the boss alone,
 * the second carries the speed from before the strike, and the third chooses between another round
 * and FinishSequence.
 */
#include "game/bosses/PuzzleBoss001Manager.h"

#include "engine/anim/AnimContent.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/bosses/BossFinish.h"
#include "game/bosses/EnemyBossController.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyFollower.h"
#include "game/level/LevelObjects.h"
#include "game/level/OnCollisionProxy.h"
#include "game/level/TriggerEvent.h"
#include "game/level/VariateAnimationSpeed.h"
#include "game/player/GenericAnimationProxy.h"

namespace tromble {

void PuzzleBoss001Manager::Reflect(engine::TypeBuilder<PuzzleBoss001Manager>& type) {
    type.Field("m_hammerAnimator", &PuzzleBoss001Manager::m_hammerAnimator)
        .Field("m_hammerHitClip", &PuzzleBoss001Manager::m_hammerHitClip)
        .Field("m_hammerRechargeClip", &PuzzleBoss001Manager::m_hammerRechargeClip)
        .Field("m_hammerTrigger", &PuzzleBoss001Manager::m_hammerTrigger)
        .Field("m_hammerAnimProxy", &PuzzleBoss001Manager::m_hammerAnimProxy)
        .Field("m_hitAreaCenter", &PuzzleBoss001Manager::m_hitAreaCenter)
        .Field("m_hitAreaRadius", &PuzzleBoss001Manager::m_hitAreaRadius)
        .Field("m_ropeRenderer", &PuzzleBoss001Manager::m_ropeRenderer)
        .Field("m_ropeStartNode", &PuzzleBoss001Manager::m_ropeStartNode)
        .Field("m_ropeEndNode", &PuzzleBoss001Manager::m_ropeEndNode)
        .Field("m_weightDropTrigger", &PuzzleBoss001Manager::m_weightDropTrigger)
        .Field("m_weightCollision", &PuzzleBoss001Manager::m_weightCollision)
        .Field("m_weightRigidbody", &PuzzleBoss001Manager::m_weightRigidbody)
        .Field("m_weightAnimator", &PuzzleBoss001Manager::m_weightAnimator)
        .Field("m_speedIncreaseOnHit", &PuzzleBoss001Manager::m_speedIncreaseOnHit)
        .Field("m_startPos", &PuzzleBoss001Manager::m_startPos)
        .Field("m_bossAI", &PuzzleBoss001Manager::m_bossAI)
        .Field("m_bossController", &PuzzleBoss001Manager::m_bossController)
        .Field("m_startAnimProxy", &PuzzleBoss001Manager::m_startAnimProxy)
        .Field("m_showObjectsOnStartChase", &PuzzleBoss001Manager::m_showObjectsOnStartChase)
        .Field("m_hideObjectsOnStartChase", &PuzzleBoss001Manager::m_hideObjectsOnStartChase)
        .Field("m_bossDeathCollider", &PuzzleBoss001Manager::m_bossDeathCollider)
        .Field("m_collidersToEnableAfterWin", &PuzzleBoss001Manager::m_collidersToEnableAfterWin)
        .Field("m_goalAnimator", &PuzzleBoss001Manager::m_goalAnimator)
        .Field("m_goalLowerClip", &PuzzleBoss001Manager::m_goalLowerClip)
        .Field("m_goalAnimVariator", &PuzzleBoss001Manager::m_goalAnimVariator)
        .Field("m_goalGameObject", &PuzzleBoss001Manager::m_goalGameObject)
        .Field("m_hitsNeeded", &PuzzleBoss001Manager::m_hitsNeeded);
    type.Operation("StartChase", &PuzzleBoss001Manager::StartChase)
        .Operation("CheckBossDeath", &PuzzleBoss001Manager::CheckBossDeath)
        .Operation("FinishLevel", &PuzzleBoss001Manager::FinishLevel);
}
TROMBLE_COMPONENT(PuzzleBoss001Manager);

// These colliders stay off until FinishSequence turns them on.
void PuzzleBoss001Manager::Start() { SetCollidersAfterWinEnabled(false); }

void PuzzleBoss001Manager::OnEnable() {
    // The handlers capture this object, so the subscriptions are kept in members and dropped in
    // OnDisable. A proxy that is not assigned is simply not listened to.
    if (OnCollisionProxy* drop = m_weightDropTrigger.Get())
        m_dropSubscription = drop->OnTrigger.Subscribe([this](engine::Collider& col) { StartHammerSequence(col); });
    if (OnCollisionProxy* weight = m_weightCollision.Get())
        m_weightSubscription = weight->OnCollision.Subscribe(
            [this](const engine::Collision& col) { OnPlayerHitWeight(col); });
    if (GenericAnimationProxy* start = m_startAnimProxy.Get())
        m_startSubscription = start->OnAction01.Subscribe([this] { StartChase(); });
    if (GenericAnimationProxy* hammer = m_hammerAnimProxy.Get())
        m_hammerSubscription = hammer->OnAction01.Subscribe([this] { CheckBossDeath(); });
}

void PuzzleBoss001Manager::OnDisable() {
    m_dropSubscription = {};
    m_weightSubscription = {};
    m_startSubscription = {};
    m_hammerSubscription = {};
}

void PuzzleBoss001Manager::Update() {
    SetRopePoints();
    if (engine::Input::GetKeyDown("Z")) {
        // The boss is activated before the reset moves it. The shortcut runs the same routine as a
        // real hit, so it uses up one needed hit, but without the squish or the call to GetHit.
        if (EnemyFollower* boss = m_bossAI.Get()) boss->gameObject().SetActive(true);
        StartCoroutine(BossReset());
    }
}

void PuzzleBoss001Manager::SetRopePoints() {
    engine::LineRenderer* rope = m_ropeRenderer.Get();
    const engine::Transform* start = m_ropeStartNode.Get();
    const engine::Transform* end = m_ropeEndNode.Get();
    // A line needs two points to have separate ends. Only the first and last are moved: with five
    // points, indices 0 and 4 follow the nodes and 1 to 3 stay as they are.
    if (!rope || !start || !end || rope->positionCount() < 2) return;
    rope->SetPosition(0, start->position());
    rope->SetPosition(rope->positionCount() - 1, end->position());
}

void PuzzleBoss001Manager::StartChase() {
    LevelObjects::SetActive(m_showObjectsOnStartChase, true);
    LevelObjects::SetActive(m_hideObjectsOnStartChase, false);
    if (EnemyBossController* controller = m_bossController.Get()) controller->Walk();
}

void PuzzleBoss001Manager::StartHammerSequence(engine::Collider&) { StartCoroutine(HammerSequence()); }

void PuzzleBoss001Manager::OnPlayerHitWeight(const engine::Collision&) {
    // An impulse changes speed by impulse over mass, so a weight of mass 10 gains 7 units per
    // second along +x, whichever side it was touched from.
    if (engine::Rigidbody* weight = m_weightRigidbody.Get())
        weight->AddForce(engine::Vec3(WeightImpulse, 0.0f, 0.0f), engine::ForceMode::Impulse);
}

void PuzzleBoss001Manager::SetBossSpeed(float speed) {
    if (EnemyFollower* boss = m_bossAI.Get()) boss->SetSpeed(speed);
}

engine::Routine PuzzleBoss001Manager::HammerSequence() {
    // The speed has to be read before the next line sets it to zero, since both this routine and
    // BossReset restore the boss from the saved value.
    if (EnemyFollower* boss = m_bossAI.Get()) m_prevSpeed = boss->GetSpeed();
    SetBossSpeed(0.0f);
    if (EnemyBossController* controller = m_bossController.Get()) controller->Shake();
    LevelObjects::PlayClip(m_hammerAnimator.Get(), m_hammerHitClip);
    if (TriggerEvent* strike = m_hammerTrigger.Get()) strike->Trigger();
    co_await engine::WaitForSeconds(StrikeSeconds);
    // After the last hit BossReset has set the count to zero, so the sequence ends here: the
    // weight is not returned, the hammer is not lifted and the boss stays halted.
    if (m_hitsNeeded <= 0) co_return;
    // While kinematic, the weight is moved by its return clip and not by gravity or pushes;
    // physics takes over again after the second wait.
    if (engine::Rigidbody* weight = m_weightRigidbody.Get()) weight->SetIsKinematic(true);
    if (engine::Animation* weight = m_weightAnimator.Get()) weight->Play();
    LevelObjects::PlayClip(m_hammerAnimator.Get(), m_hammerRechargeClip);
    // A boss that was hit is left to BossReset, which makes it walk once it has been carried back.
    // Walking it here as well would have it chase while it is being moved.
    if (!m_bossHit) {
        if (EnemyBossController* controller = m_bossController.Get()) controller->Walk();
        SetBossSpeed(m_prevSpeed);
    }
    co_await engine::WaitForSeconds(StrikeSeconds);
    if (engine::Rigidbody* weight = m_weightRigidbody.Get()) weight->SetIsKinematic(false);
    // Cleared only at the end of the sequence, 6 s after the strike began, so the next strike
    // starts as not hit.
    m_bossHit = false;
}

void PuzzleBoss001Manager::CheckBossDeath() {
    EnemyBossController* controller = m_bossController.Get();
    const engine::Transform* center = m_hitAreaCenter.Get();
    if (!controller || !center) return;
    // Measured between the two objects' positions in all three axes, so height counts. With the
    // default radius of 1, a boss at exactly 1.0 is hit and one at 1.1 is missed.
    if (glm::distance(controller->transform().position(), center->position()) > m_hitAreaRadius) return;
    controller->Squish();
    StartCoroutine(BossReset());
    if (EnemyFollower* boss = m_bossAI.Get()) boss->GetHit();
}

engine::Routine PuzzleBoss001Manager::BossReset() {
    // Set before the pause so that a HammerSequence still in its first wait finds the hit when it
    // resumes.
    m_bossHit = true;
    co_await engine::WaitForSeconds(HitPauseSeconds);
    // The count is lowered only after the carry back, so it still includes the current hit here.
    // Starting at 3, the first hit leaves 2, the second leaves 1, and the third finds 1 and
    // finishes the fight.
    if (m_hitsNeeded < 2) {
        m_hitsNeeded = 0;
        StartCoroutine(FinishSequence());
        co_return;
    }
    // Each step blends from the boss's current position, not from where it was hit, so the
    // movement speeds up as t grows. With frames of 0.25 s, t runs 0, 0.25, 0.5, 0.75, 1 and the
    // distance left is 100, 75, 37.5, about 9.4 and 0 percent.
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() / CarryBackSeconds) {
        // References are fetched again on every pass because the objects may disappear between
        // frames.
        EnemyFollower* boss = m_bossAI.Get();
        const engine::Transform* home = m_startPos.Get();
        if (boss && home)
            boss->transform().SetPosition(engine::Lerp(boss->transform().position(), home->position(), t));
        co_await engine::NextFrame();
    }
    --m_hitsNeeded;
    if (EnemyBossController* controller = m_bossController.Get()) controller->Walk();
    // The increase is added to the speed from before the strike, not to the zero set during it: a
    // saved 2.0 with the default 0.1 gives 2.1.
    SetBossSpeed(m_prevSpeed + m_speedIncreaseOnHit);
}

void PuzzleBoss001Manager::SetCollidersAfterWinEnabled(bool enabled) {
    for (const engine::Ref<engine::Collider>& collider : m_collidersToEnableAfterWin)
        if (collider) collider->SetEnabled(enabled);
}

engine::Routine PuzzleBoss001Manager::FinishSequence() {
    // Guards against a second finish, for example from the key shortcut, which would replay the
    // music and report the mission again.
    if (m_finished) co_return;
    m_finished = true;
    BossFinish::LowerGoal(m_goalAnimator.Get(), m_goalLowerClip, m_goalAnimVariator.Get(), GoalCrossFade);
    SetCollidersAfterWinEnabled(true);
    if (engine::Collider* deadly = m_bossDeathCollider.Get()) deadly->SetEnabled(false);
    BossFinish::PlayWinMusic();
    BossFinish::ReportBossMission("PuzzleBoss001Manager on '" + name() + "'");
    // Gives the goal time to come down first; detaching keeps its world pose but ends any movement
    // it takes from its parent.
    co_await engine::WaitForSeconds(GoalDetachDelay);
    BossFinish::DetachGoal(m_goalGameObject.Get());
}

void PuzzleBoss001Manager::FinishLevel() {
    if (GameManager* manager = GameManager::Instance()) manager->OnLevelCompleted();
}

}  // namespace tromble
