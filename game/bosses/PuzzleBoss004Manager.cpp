/*
 * Connects a follower-driven boss to its car, its hazards and its death. Each frame the navigation
 * agent's speed drives the car's wheels and engine sound, while spilled nails arrive as events and
 * are passed to the follower as obstacles. The follower reports hits and death back through
 * subscriptions made in Start. Death plays its immediate effects once, then hands over to a timed
 * coroutine for the ending.
 */
#include "game/bosses/PuzzleBoss004Manager.h"

#include "engine/anim/AnimContent.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/MyAudioManager.h"
#include "game/bosses/BossFinish.h"
#include "game/enemies/EnemyFollower.h"
#include "game/hazards/NailBucket.h"
#include "game/level/LevelObjects.h"
#include "game/level/TriggerEventSimple.h"
#include "game/level/VariateAnimationSpeed.h"
#include "game/player/SharedSound.h"
#include "game/racing/Car.h"

namespace tromble {

void PuzzleBoss004Manager::Reflect(engine::TypeBuilder<PuzzleBoss004Manager>& type) {
    type.Field("m_bossCar", &PuzzleBoss004Manager::m_bossCar)
        .Field("m_bossAnimator", &PuzzleBoss004Manager::m_bossAnimator)
        .Field("m_bossDeathClip", &PuzzleBoss004Manager::m_bossDeathClip)
        .Field("m_goalAnimator", &PuzzleBoss004Manager::m_goalAnimator)
        .Field("m_goalLowerClip", &PuzzleBoss004Manager::m_goalLowerClip)
        .Field("m_goalAnimVariator", &PuzzleBoss004Manager::m_goalAnimVariator)
        .Field("m_rope", &PuzzleBoss004Manager::m_rope)
        .Field("m_shakeAnimator", &PuzzleBoss004Manager::m_shakeAnimator)
        .Field("m_getHitParticle", &PuzzleBoss004Manager::m_getHitParticle)
        .Field("m_deathParticle", &PuzzleBoss004Manager::m_deathParticle)
        .Field("m_endTrigger", &PuzzleBoss004Manager::m_endTrigger);
    type.Operation("OnDeath", &PuzzleBoss004Manager::OnDeath);
}
TROMBLE_COMPONENT(PuzzleBoss004Manager);

// The agent and the follower are looked up on this same object. Without a follower no hit or death
// event arrives here, though the car still runs.
void PuzzleBoss004Manager::Start() {
    m_agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (Car* car = m_bossCar.Get()) car->Initialize();
    m_enemyFollower = engine::Ref<EnemyFollower>(GetComponent<EnemyFollower>());
    if (EnemyFollower* follower = m_enemyFollower.Get()) {
        m_hitSubscription = follower->OnGetHit.Subscribe([this] { OnGetHit(); });
        m_deathSubscription = follower->OnDeath.Subscribe([this] { OnDeath(); });
    }
}

void PuzzleBoss004Manager::OnEnable() {
    // Nails are collected only while this component is enabled, whereas the hit and death
    // subscriptions made in Start are not dropped on disable.
    m_nailSubscription = NailBucket::OnNailSpilled.Subscribe([this](engine::Collider& nail) { AddObstacle(nail); });
}

void PuzzleBoss004Manager::OnDisable() { m_nailSubscription = {}; }

void PuzzleBoss004Manager::Update() {
    const engine::NavMeshAgent* agent = m_agent.Get();
    // Without an agent the speed is 0, and the car is still updated with that value.
    m_speed = agent ? glm::length(agent->velocity()) : 0.0f;
    if (Car* car = m_bossCar.Get()) {
        car->UpdateWheels(m_speed);
        car->EngineAudio(m_speed);
    }
    if (engine::Input::GetKeyDown("Y")) OnDeath();
}

void PuzzleBoss004Manager::AddObstacle(engine::Collider& col) {
    m_obstacles.emplace_back(&col);
    // Replaces the follower's whole list instead of appending to it. A nail that arrives before
    // Start has found the follower is therefore not lost: it is handed over together with the next
    // one.
    if (EnemyFollower* follower = m_enemyFollower.Get()) follower->m_obstacles = m_obstacles;
}

void PuzzleBoss004Manager::OnGetHit() {
    SharedSound::PlayFlat(&MyAudioManager::Audio_GlassBottleHit01);
    if (engine::ParticleSystem* hit = m_getHitParticle.Get()) hit->Play();
}

void PuzzleBoss004Manager::OnDeath() {
    // Death can come from the follower's event, the key or a content call; the flag lets only the
    // first through, so the music and the mission report happen once.
    if (m_dead) return;
    m_dead = true;
    SharedSound::PlayFlat(&MyAudioManager::Audio_CharacterFall01);
    LevelObjects::Play({m_getHitParticle, m_deathParticle});
    LevelObjects::PlayClip(m_bossAnimator.Get(), m_bossDeathClip);
    if (Car* car = m_bossCar.Get()) car->gameObject().SetActive(false);
    if (engine::Animation* shake = m_shakeAnimator.Get()) shake->Stop();
    BossFinish::PlayWinMusic();
    // The sequence begins with a wait, so the mission is reported before the end trigger fires.
    StartCoroutine(EndSequence());
    BossFinish::ReportBossMission("PuzzleBoss004Manager on '" + name() + "'");
}

// The waits add up: counted from the death, the trigger fires at 1 s, the goal lowers at 1.5 s and
// the rope hides at 4.5 s. Each reference is resolved only after its wait, so an object destroyed
// meanwhile is skipped.
engine::Routine PuzzleBoss004Manager::EndSequence() {
    co_await engine::WaitForSeconds(EndTriggerDelay);
    if (TriggerEventSimple* ending = m_endTrigger.Get()) ending->Trigger();
    co_await engine::WaitForSeconds(GoalDelay);
    BossFinish::LowerGoal(m_goalAnimator.Get(), m_goalLowerClip, m_goalAnimVariator.Get());
    co_await engine::WaitForSeconds(RopeDelay);
    if (engine::GameObject* rope = m_rope.Get()) rope->SetActive(false);
}

}  // namespace tromble
