#include "game/camera/FollowTarget.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

namespace {
// During a scene load the player's singleton may not be registered yet when this follower is
// created, so an inactive player object is searched too.
PlayerCharacter* FindPlayer() {
    if (PlayerCharacter* player = PlayerCharacter::Instance()) return player;
    return engine::FindObjectOfType<PlayerCharacter>(true);
}
}  // namespace

void FollowTarget::Reflect(engine::TypeBuilder<FollowTarget>& type) {
    type.Field("m_speed", &FollowTarget::m_speed)
        .Field("m_target", &FollowTarget::m_target)
        .Field("m_forceSetPlayerAsTarget", &FollowTarget::m_forceSetPlayerAsTarget)
        .Field("m_followAfterDeath", &FollowTarget::m_followAfterDeath)
        .Field("m_followOnYAxis", &FollowTarget::m_followOnYAxis)
        .Field("m_offset", &FollowTarget::m_offset)
        .Field("m_unparentOnStart", &FollowTarget::m_unparentOnStart)
        .Field("m_userForcedY", &FollowTarget::m_userForcedY)
        .Field("m_forceYTo", &FollowTarget::m_forceYTo);
    type.Operation("SetEnabled", &FollowTarget::SetEnabled);
}
TROMBLE_COMPONENT(FollowTarget);

void FollowTarget::Awake() {
    if (m_forceSetPlayerAsTarget) TargetThePlayer();
    if (m_unparentOnStart) transform().SetParent(nullptr, true);
}

// By the start every object of the scene exists, so a player created after this follower is
// found now. Only a level is expected to hold a player: a figure shown in a menu has none.
void FollowTarget::Start() {
    if (!m_forceSetPlayerAsTarget || m_target.Raw() || TargetThePlayer()) return;
    if (LevelData::Instance()) engine::Log::Warning("FollowTarget on '" + name() + "' found no player to follow");
}

bool FollowTarget::TargetThePlayer() {
    PlayerCharacter* player = FindPlayer();
    if (player) m_target = engine::Ref<engine::Transform>(&player->transform());
    return player != nullptr;
}

void FollowTarget::Initialize(float speed, engine::Transform* target, bool followAfterDeath, bool followOnYAxis) {
    m_speed = speed;
    m_target = engine::Ref<engine::Transform>(target);
    m_followAfterDeath = followAfterDeath;
    m_followOnYAxis = followOnYAxis;
}

bool FollowTarget::MayFollow() const {
    if (m_followAfterDeath) return true;
    const GameManager* manager = GameManager::Instance();
    if (!manager) return true;
    const GameState state = manager->GameState;
    return state == GameState::Ingame || state == GameState::WaitingForStart;
}

void FollowTarget::Update() {
    engine::Transform* target = m_target.Get();
    if (!target) {
        // A target that was set and is gone now takes the follower with it.
        if (m_target.Raw()) engine::Destroy(&gameObject());
        return;
    }
    if (!m_enabled || !MayFollow()) return;
    const float t = m_speed * engine::Time::DeltaTime();
    const engine::Vec3 goal = target->position() + m_offset;
    engine::Vec3 position = transform().position();
    position.x = engine::Lerp(position.x, goal.x, t);
    position.z = engine::Lerp(position.z, goal.z, t);
    if (m_followOnYAxis) position.y = engine::Lerp(position.y, goal.y, t);
    if (m_userForcedY) position.y = m_forceYTo;
    transform().SetPosition(position);
}

}  // namespace tromble
