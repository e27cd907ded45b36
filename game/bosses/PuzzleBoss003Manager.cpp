/*
 * Runs a boss fight as one endless coroutine that sends a follower back and forth between two
 * stations and fires at the player on each departure. The follower never gets a station as its
 * target: it chases a dummy object, and changing station means moving that dummy. Start has to
 * create the dummy before the movement routine picks a target, otherwise the boss is sent nowhere.
 * The standing timer and the warning flag link the routine, the counting step, the throw and the
 * revive handler. The finish runs as a separate coroutine and does not stop the movement.
 */
#include "game/bosses/PuzzleBoss003Manager.h"

#include "engine/anim/AnimContent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/bosses/BossFinish.h"
#include "game/core/GameManager.h"
#include "game/enemies/EnemyFollower.h"
#include "game/hazards/ProjectileSpawner.h"
#include "game/level/LevelRun.h"
#include "game/level/VariateAnimationSpeed.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/UserInput.h"

namespace tromble {

void PuzzleBoss003Manager::Reflect(engine::TypeBuilder<PuzzleBoss003Manager>& type) {
    type.Field("m_positionChangeInterval", &PuzzleBoss003Manager::m_positionChangeInterval)
        .Field("m_throwWarningSeconds", &PuzzleBoss003Manager::m_throwWarningSeconds)
        .Field("m_onThrowWarning", &PuzzleBoss003Manager::m_onThrowWarning)
        .Field("m_throwTarget", &PuzzleBoss003Manager::m_throwTarget)
        .Field("m_onThrow", &PuzzleBoss003Manager::m_onThrow)
        .Field("m_bossPositions", &PuzzleBoss003Manager::m_bossPositions)
        .Field("m_currentPositionIndex", &PuzzleBoss003Manager::m_currentPositionIndex)
        .Field("m_bossAI", &PuzzleBoss003Manager::m_bossAI)
        .Field("m_bossDeathTrigger", &PuzzleBoss003Manager::m_bossDeathTrigger)
        .Field("m_projectileSpawner", &PuzzleBoss003Manager::m_projectileSpawner)
        .Field("m_rope", &PuzzleBoss003Manager::m_rope)
        .Field("m_goalAnimator", &PuzzleBoss003Manager::m_goalAnimator)
        .Field("m_goalLowerClip", &PuzzleBoss003Manager::m_goalLowerClip)
        .Field("m_goalAnimVariator", &PuzzleBoss003Manager::m_goalAnimVariator)
        .Field("m_goalGameObject", &PuzzleBoss003Manager::m_goalGameObject);
    // These are the calls content can make by name. Nothing in the class starts the movement or
    // the finish by itself, so a level has to trigger both.
    type.Operation("Initialize", &PuzzleBoss003Manager::Initialize)
        .Operation("GetHit", &PuzzleBoss003Manager::GetHit)
        .Operation("Finish", &PuzzleBoss003Manager::Finish);
}
TROMBLE_COMPONENT(PuzzleBoss003Manager);

void PuzzleBoss003Manager::Start() {
    engine::GameObject* dummy = engine::World::Get().CreateGameObject("BossPositionDummy");
    // The dummy is made even when the first position is missing, because later target changes need
    // it to exist.
    if (!m_bossPositions.empty() && m_bossPositions[0]) dummy->transform().SetPosition(m_bossPositions[0]->position());
    m_positionDummy = engine::Ref<engine::GameObject>(dummy);
}

void PuzzleBoss003Manager::OnEnable() {
    // A revive does not restart the movement routine; it only resets the two values that routine
    // reads on its next pass. Both must be cleared together: with the warning flag left set, the
    // next throw would come unannounced.
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] {
        m_standingTimer = 0.0f;
        m_warned = false;
    });
}

void PuzzleBoss003Manager::OnDisable() { m_reviveSubscription = {}; }

void PuzzleBoss003Manager::Initialize() { StartCoroutine(MovementSequence()); }

void PuzzleBoss003Manager::GetHit() {
    if (EnemyFollower* boss = m_bossAI.Get()) boss->GetHit();
}

void PuzzleBoss003Manager::Finish() { StartCoroutine(FinishSequence()); }

// Checks the index and the reference before touching anything, so a bad station is logged and the
// boss keeps its previous target.
void PuzzleBoss003Manager::SetBossTargetPerIndex(int index) {
    engine::GameObject* dummy = m_positionDummy.Get();
    if (index < 0 || index >= static_cast<int>(m_bossPositions.size()) || !m_bossPositions[std::size_t(index)]) {
        engine::Log::Warning("PuzzleBoss003Manager on '" + name() + "': no boss position " + std::to_string(index));
        return;
    }
    if (!dummy) return;
    dummy->transform().SetPosition(m_bossPositions[std::size_t(index)]->position());
    if (EnemyFollower* boss = m_bossAI.Get())
        boss->SetTargetExternally(engine::Ref<engine::Transform>(&dummy->transform()));
}

// Worked example: a player at (6, -8, 0) from the spawn node is 10 away, so w is (0.6, -0.8, 0).
// The vertical part becomes 1.88 x 0.8 = 1.504, the scale 9.4, and the force about (5.64, 14.14,
// 0). A missing spawner, node or player gives a zero force.
engine::Vec3 PuzzleBoss003Manager::CalculateProjectileForce() const {
    const ProjectileSpawner* spawner = m_projectileSpawner.Get();
    const engine::Transform* node = spawner ? spawner->m_projectileSpawnNode.Get() : nullptr;
    const PlayerCharacter* player = LevelRun::Player();
    if (!node || !player) return engine::Vec3(0.0f);
    const engine::Vec3 toPlayer = player->transform().position() - node->position();
    const float distance = glm::length(toPlayer);
    // Dividing by a distance near zero would give an unusable direction.
    if (distance < 1e-5f) return engine::Vec3(0.0f);
    const engine::Vec3 w = toPlayer / distance;
    return engine::Vec3(w.x, -LobScale * w.y, w.z) * (ForceScale * distance);
}

void PuzzleBoss003Manager::SetDeathTriggerActive(bool active) {
    if (engine::GameObject* trigger = m_bossDeathTrigger.Get()) trigger->SetActive(active);
}

engine::Routine PuzzleBoss003Manager::MovementSequence() {
    co_await engine::WaitForSeconds(StartDelaySeconds);
    SetBossTargetPerIndex(m_currentPositionIndex);
    m_standingTimer = 0.0f;
    m_warned = false;
    while (true) {
        // Fetched again on every pass, since the boss may be destroyed while the routine waits.
        const EnemyFollower* boss = m_bossAI.Get();
        // Losing the chase does not reset the timer; standing time already counted is kept for
        // when the chase resumes.
        if (!boss || !boss->IsChasing()) {
            SetDeathTriggerActive(false);
            co_await engine::NextFrame();
            continue;
        }
        SetDeathTriggerActive(true);
        if (m_standingTimer < m_positionChangeInterval) {
            CountStanding(*boss);
            co_await engine::NextFrame();
            continue;
        }
        Throw();
        // No standing time is counted during this wait, so with the default interval of 10 s the
        // next throw comes at least 12 s after this one.
        co_await engine::WaitForSeconds(AfterShotSeconds);
    }
}

void PuzzleBoss003Manager::CountStanding(const EnemyFollower& boss) {
    // Walking or leaving play pauses the count without clearing it.
    if (boss.IsMoving() || !LevelRun::IsState(GameState::Ingame)) return;
    m_standingTimer += engine::Time::DeltaTime();
    // With the defaults the warning comes at 10 - 1 = 9 s. The flag stops it from firing again on
    // each frame of the last second.
    if (!m_warned && m_standingTimer >= m_positionChangeInterval - m_throwWarningSeconds) {
        m_warned = true;
        m_onThrowWarning.Invoke();
    }
}

void PuzzleBoss003Manager::Throw() {
    // Alternates 1, 0, 1, and so on; further entries in the position list are never selected here.
    m_currentPositionIndex = (m_currentPositionIndex + 1) % 2;
    SetBossTargetPerIndex(m_currentPositionIndex);
    if (ProjectileSpawner* spawner = m_projectileSpawner.Get()) spawner->ShootWithForce(CalculateProjectileForce());
    engine::Transform* target = m_throwTarget.Get();
    if (const PlayerCharacter* player = LevelRun::Player(); target && player)
        target->SetPosition(player->transform().position());
    m_onThrow.Invoke();
    // Without this reset the routine would find the interval still reached after its wait and
    // throw again at once.
    m_standingTimer = 0.0f;
    m_warned = false;
}

engine::Routine PuzzleBoss003Manager::FinishSequence() {
    if (m_finished) co_return;
    // Set before the first wait, so a second call during the 3 s pause ends immediately.
    m_finished = true;
    if (PlayerCharacter* player = LevelRun::Player()) player->StopForceMove();
    if (UserInput* input = UserInput::Instance()) input->SetInputEnabled(false);
    BossFinish::LowerGoal(m_goalAnimator.Get(), m_goalLowerClip, m_goalAnimVariator.Get());
    BossFinish::PlayWinMusic();
    BossFinish::ReportBossMission("PuzzleBoss003Manager on '" + name() + "'");
    co_await engine::WaitForSeconds(GoalSeconds);
    if (engine::GameObject* rope = m_rope.Get()) rope->SetActive(false);
    BossFinish::DetachGoal(m_goalGameObject.Get());
    if (UserInput* input = UserInput::Instance()) input->SetInputEnabled(true);
}

}  // namespace tromble
