/*
 * Steers an enemy over the navigation mesh towards a target, by default the player. Update works
 * out the state and writes the wanted place to m_destination, and the UpdatePath coroutine passes
 * it to the agent at intervals. m_active gates the chase and the agent, m_isChasing gates the
 * choice of animation, and m_isDead also silences the sounds. Start must have run before
 * InitializeChase, because it finds the agent and the target. Hits come from GetHit or from
 * touching a listed obstacle, and lead to a short pause or to death.
 */
#include "game/enemies/EnemyFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"
#include "game/player/HitpointData.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/SharedSound.h"

namespace tromble {

namespace {

constexpr float kClipFade = 0.1f;
// Seconds between OnDeath and m_customEventOnDeath.
constexpr float kDeathEventDelay = 1.0f;

void StopSource(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* audio = source.Get()) audio->Stop();
}

/// Starts `source` unless it plays already.
void KeepPlaying(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* audio = source.Get();
    // UpdateAudio calls this every frame; an unconditional Play would keep starting the sound
    // over.
    if (audio && !audio->IsPlaying()) audio->Play();
}

}  // namespace

void EnemyFollower::Reflect(engine::TypeBuilder<EnemyFollower>& type) {
    type.Field("m_initializeOnStart", &EnemyFollower::m_initializeOnStart)
        .Field("m_chaseTarget", &EnemyFollower::m_chaseTarget)
        .Field("m_useRevive", &EnemyFollower::m_useRevive)
        .Field("m_speed", &EnemyFollower::m_speed)
        .Field("m_useDistanceChasing", &EnemyFollower::m_useDistanceChasing)
        .Field("m_chaseDistance", &EnemyFollower::m_chaseDistance)
        .Field("m_useSpeedUp", &EnemyFollower::m_useSpeedUp)
        .Field("m_speedUpDistance", &EnemyFollower::m_speedUpDistance)
        .Field("m_speedMultiplier", &EnemyFollower::m_speedMultiplier)
        .Field("m_hitpointData", &EnemyFollower::m_hitpointData)
        .Field("m_delayOnHit", &EnemyFollower::m_delayOnHit)
        .Field("m_destroyObstaclesOnCollect", &EnemyFollower::m_destroyObstaclesOnCollect)
        .Field("m_obstacles", &EnemyFollower::m_obstacles)
        .Field("m_disableObjectsOnDeath", &EnemyFollower::m_disableObjectsOnDeath)
        .Field("m_animParent", &EnemyFollower::m_animParent)
        .Field("m_clipIdle", &EnemyFollower::m_clipIdle)
        .Field("m_clipFollow", &EnemyFollower::m_clipFollow)
        .Field("m_clipGetHit", &EnemyFollower::m_clipGetHit)
        .Field("m_clipDie", &EnemyFollower::m_clipDie)
        .Field("m_customEventOnDeath", &EnemyFollower::m_customEventOnDeath);
    type.Operation("InitializeChase", &EnemyFollower::InitializeChase)
        .Operation("ResetTargetToOrigin", &EnemyFollower::ResetTargetToOrigin)
        .Operation("GetHit", &EnemyFollower::GetHit);
}
TROMBLE_COMPONENT(EnemyFollower);

void EnemyFollower::OnEnable() {
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { OnRevive(); });
}

void EnemyFollower::OnDisable() { m_reviveSubscription = {}; }

void EnemyFollower::Start() {
    if (PlayerCharacter* player = LevelRun::Player())
        m_moveTarget = engine::Ref<engine::Transform>(&player->transform());
    // A target set in the level takes precedence over the player.
    if (m_chaseTarget.Get()) m_moveTarget = m_chaseTarget;
    m_agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    // The agent stays off until InitializeChase, so an enemy that is not started yet does not
    // move.
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    m_origPosition = transform().position();
    if (const engine::Transform* target = MoveTarget()) m_destination = target->position();
    // Kept apart from the agent's current speed as the base that SpeedUp multiplies.
    m_origSpeed = m_speed;
    // Comes last because the chase needs the agent, the target and the speeds set above.
    if (m_initializeOnStart) InitializeChase();
}

void EnemyFollower::InitializeChase() {
    if (engine::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetSpeed(m_speed);
    }
    m_active = true;
    // Gives a revive a pose to return to even if the player has not yet been far enough away for
    // SaveRevivePosition to store one.
    SaveRevivePose();
    m_idleAudioSource = engine::Ref<engine::AudioSource>(
        SharedSound::PlayAttached(&MyAudioManager::Audio_AxeWhoosh, transform(), true));
    if (!m_followerAudioSource.Get()) {
        m_followerAudioSource = engine::Ref<engine::AudioSource>(
            SharedSound::PlayAttached(&MyAudioManager::Audio_CheeseGraterFollow, transform(), true));
        // The follow sound is created and stopped at once, so that UpdateAudio has a source to
        // start when the enemy moves.
        StopSource(m_followerAudioSource);
    }
    CrossFadeAnimation(m_clipIdle);
    if (HitpointData* hitpoints = m_hitpointData.Get()) {
        hitpoints->Initialize();
        // The current hitpoint's speed replaces m_speed only when the hitpoint data asks for it.
        if (engine::NavMeshAgent* agent = Agent(); agent && hitpoints->UseSpeedValues)
            agent->SetSpeed(HitpointSpeedOr(agent->speed()));
    }
    if (const engine::Transform* target = MoveTarget()) m_destination = target->position();
    StartCoroutine(UpdatePath());
    m_isChasing = true;
}

void EnemyFollower::Update() {
    // Runs before the death check so that a dead enemy, whose m_active is false, still gets its
    // agent switched off.
    UpdateAgentEnabled();
    const engine::NavMeshAgent* agent = Agent();
    // Movement is judged by the agent's real velocity, so an enemy that is blocked counts as
    // standing, as does one without an agent.
    m_isMoving = agent && glm::length(agent->velocity()) >= kMovingSpeed;
    if (m_isDead) return;
    UpdateAudio();
    SaveRevivePosition();
    if (!m_active) return;
    Chase();
    if (m_useSpeedUp) SpeedUp();
    MoveCheck();
}

void EnemyFollower::UpdateAgentEnabled() {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    // Outside the Ingame state or during a hit pause the agent is off. Comparing first avoids
    // switching it again each frame.
    const bool run = m_active && LevelRun::IsState(GameState::Ingame);
    if (agent->enabled() != run) agent->SetEnabled(run);
}

void EnemyFollower::UpdateAudio() {
    if (m_isMoving) {
        KeepPlaying(m_followerAudioSource);
        StopSource(m_idleAudioSource);
    } else {
        KeepPlaying(m_idleAudioSource);
        StopSource(m_followerAudioSource);
    }
}

void EnemyFollower::SaveRevivePosition() {
    const PlayerCharacter* player = LevelRun::Player();
    if (!player) return;
    // The pose is overwritten while the player is beyond the limit and kept once the player is
    // nearer, so a revive puts the enemy back where it last had that distance.
    if (glm::distance(player->transform().position(), transform().position()) > kMaxDistanceToPlayerToSaveRevivePoint)
        SaveRevivePose();
}

void EnemyFollower::SaveRevivePose() {
    m_revivePosition = transform().position();
    m_reviveRotation = transform().rotation();
}

float EnemyFollower::DistanceToMoveTarget() const {
    const engine::Transform* target = MoveTarget();
    // Without a target the distance reads as 0, which does not exceed a positive limit.
    return target ? glm::distance(target->position(), transform().position()) : 0.0f;
}

void EnemyFollower::Chase() {
    const engine::Transform* target = MoveTarget();
    if (!target) return;
    // With m_chaseDistance at 10, a target 12 units away sends the enemy back to its starting
    // point, and one at 10 or less is followed. The distance is taken from where the enemy is now,
    // so it can pick up the chase again on its way back.
    const bool tooFar = m_useDistanceChasing && DistanceToMoveTarget() > m_chaseDistance;
    m_destination = tooFar ? m_origPosition : target->position();
}

void EnemyFollower::SpeedUp() {
    // Starting from m_origSpeed each time keeps the multiplier from piling up: 4 with a multiplier
    // of 1.5 gives 6 on each far frame and 4 again when near.
    float speed = m_origSpeed;
    if (DistanceToMoveTarget() > m_speedUpDistance) speed *= m_speedMultiplier;
    SetSpeed(speed);
}

void EnemyFollower::MoveCheck() {
    m_moveCheckTimer += engine::Time::DeltaTime();
    // The animation is chosen at intervals, which keeps a cross-fade from being requested on every
    // frame.
    if (!m_isChasing || m_moveCheckTimer < kMoveCheckInterval) return;
    m_moveCheckTimer = 0.0f;
    if (m_isMoving) {
        CrossFadeAnimation(m_clipFollow);
    } else if (m_clipIdle) {
        CrossFadeAnimation(m_clipIdle);
    } else if (engine::Animation* anim = m_animParent.Get()) {
        // With no idle clip to fade to, a standing enemy stops its animation instead of running on
        // the spot.
        anim->Stop();
    }
}

void EnemyFollower::CrossFadeAnimation(const std::shared_ptr<engine::AnimationClip>& clip) {
    engine::Animation* anim = m_animParent.Get();
    if (clip && anim) anim->CrossFade(clip->Name(), kClipFade);
}

engine::Routine EnemyFollower::UpdatePath() {
    // The agent is looked up again after each wait, and the routine ends once it is gone. While
    // the agent is disabled the destination just waits in m_destination.
    while (Agent()) {
        engine::NavMeshAgent* agent = Agent();
        if (agent->isActiveAndEnabled()) agent->SetDestination(m_destination);
        co_await engine::WaitForSeconds(kPathUpdateInterval);
    }
}

void EnemyFollower::SetTargetExternally(engine::Ref<engine::Transform> target) {
    // The earlier routine has to stop first, or two of them would write different positions to
    // m_destination.
    StopCoroutine(m_externalTargetRoutine);
    m_externalTargetRoutine = StartCoroutine(ExternalTarget(target));
    // Chase and the distance checks read m_moveTarget, so it must change along with the routine.
    m_moveTarget = target;
}

engine::Routine EnemyFollower::ExternalTarget(engine::Ref<engine::Transform> target) {
    while (true) {
        if (const engine::Transform* current = target.Get()) m_destination = current->position();
        co_await engine::NextFrame();
    }
}

void EnemyFollower::ResetTargetToOrigin() {
    StopCoroutine(m_externalTargetRoutine);
    m_destination = m_origPosition;
}

void EnemyFollower::GetHit() {
    HitpointData* hitpoints = m_hitpointData.Get();
    if (hitpoints && hitpoints->IsDead) return;
    if (hitpoints) hitpoints->GetHit();
    // Without hitpoint data a single hit kills. With it, the hit is counted first and the
    // resulting IsDead picks the sequence.
    if (!hitpoints || hitpoints->IsDead) StartCoroutine(DieSequence());
    else StartCoroutine(GetHitSequence());
}

void EnemyFollower::OnTriggerEnter(engine::Collider& other) {
    for (const engine::Ref<engine::Collider>& obstacle : m_obstacles) {
        if (obstacle.Get() != &other) continue;
        GetHit();
        // Switching the collider off makes an obstacle count once, even when it is not destroyed.
        other.SetEnabled(false);
        if (m_destroyObstaclesOnCollect) engine::Destroy(&other.gameObject());
        return;
    }
}

float EnemyFollower::HitpointSpeedOr(float fallback) const {
    const HitpointData* hitpoints = m_hitpointData.Get();
    if (!hitpoints || !hitpoints->UseSpeedValues) return fallback;
    const HitpointData::Hitpoint* current = hitpoints->GetCurrentHitpointData();
    // The fallback also covers hitpoint data that has no current entry.
    return current ? current->Speed : fallback;
}

engine::Routine EnemyFollower::GetHitSequence() {
    // With m_active false, Update returns before Chase and SpeedUp, so the zero speed below is not
    // overwritten during the pause.
    m_active = false;
    m_isChasing = false;
    SetSpeed(0.0f);
    CrossFadeAnimation(m_clipGetHit);
    OnGetHit.Invoke();
    co_await engine::WaitForSeconds(m_delayOnHit);
    // The hit may have moved on to another hitpoint with its own speed, so the speed is read again
    // after the pause.
    SetSpeed(HitpointSpeedOr(m_speed));
    CrossFadeAnimation(m_clipIdle);
    m_active = true;
    m_isChasing = true;
}

engine::Routine EnemyFollower::DieSequence() {
    m_isChasing = false;
    m_active = false;
    // Must be set along with stopping the sources: otherwise UpdateAudio would start the idle
    // sound again on the next frame.
    m_isDead = true;
    StopSource(m_idleAudioSource);
    StopSource(m_followerAudioSource);
    for (const engine::Ref<engine::GameObject>& object : m_disableObjectsOnDeath)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(false);
    SetSpeed(0.0f);
    CrossFadeAnimation(m_clipDie);
    OnDeath.Invoke();
    co_await engine::WaitForSeconds(kDeathEventDelay);
    m_customEventOnDeath.Invoke();
}

void EnemyFollower::OnRevive() {
    if (m_useRevive) transform().SetPositionAndRotation(m_revivePosition, m_reviveRotation);
}

void EnemyFollower::SetNewSpeedValues(float speed) {
    // m_speed serves InitializeChase and the end of a hit pause, m_origSpeed serves SpeedUp. The
    // agent keeps its current speed until one of these sets it.
    m_speed = speed;
    m_origSpeed = speed;
}

void EnemyFollower::SetSpeed(float speed) {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetSpeed(speed);
}

float EnemyFollower::GetSpeed() const {
    const engine::NavMeshAgent* agent = Agent();
    return agent ? agent->speed() : 0.0f;
}

}  // namespace tromble
