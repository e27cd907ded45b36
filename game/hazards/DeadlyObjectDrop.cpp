/*
 * Runs two activities side by side once activated: Update moves the dropper over the player, and
 * the DropCycle coroutine drops from wherever the dropper is at that moment. `canDrop` gates both.
 * The list of dropped objects exists so that a revive can remove them.
 */
#include "game/hazards/DeadlyObjectDrop.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

namespace {

// The faces count as inside. Height is tested too, so a player above or below the box is not
// followed.
bool Inside(const engine::Aabb& box, const engine::Vec3& point) {
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y &&
           point.z >= box.min.z && point.z <= box.max.z;
}

float RandomTilt() {
    return engine::Random::Range(-DeadlyObjectDrop::MaxTiltDegrees, DeadlyObjectDrop::MaxTiltDegrees);
}

}  // namespace

void DeadlyObjectDrop::Reflect(engine::TypeBuilder<DeadlyObjectDrop>& type) {
    type.Field("m_droppableObject", &DeadlyObjectDrop::m_droppableObject)
        .Field("m_collider", &DeadlyObjectDrop::m_collider);
    type.Operation("Activate", &DeadlyObjectDrop::Activate);
}
TROMBLE_COMPONENT(DeadlyObjectDrop);

void DeadlyObjectDrop::OnEnable() {
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { OnRevive(); });
}

void DeadlyObjectDrop::OnDisable() { m_reviveSubscription.Reset(); }

void DeadlyObjectDrop::Activate() {
    // A second cycle running beside the first would double the rate of drops.
    if (m_cycle.IsRunning()) return;
    canDrop = true;
    m_cycle = StartCoroutine(DropCycle());
}

void DeadlyObjectDrop::Update() {
    const PlayerCharacter* player = LevelRun::Player();
    const engine::Collider* area = m_collider.Get();
    if (!canDrop || !player || !area) return;
    const engine::Vec3 target = player->transform().position();
    if (!Inside(area->bounds(), target)) return;
    transform().SetPosition(engine::Vec3(target.x, transform().position().y, target.z));
}

engine::Routine DeadlyObjectDrop::DropCycle() {
    while (canDrop) {
        // The wait comes before the drop, so the drops fall 4, 8 and 12 s after the activation,
        // not at once.
        co_await engine::WaitForSeconds(DropInterval);
        Drop();
    }
}

void DeadlyObjectDrop::Drop() {
    if (!m_droppableObject) {
        engine::Log::Warning("DeadlyObjectDrop on '" + name() + "' has no object to drop");
        return;
    }
    const engine::Quat tilt = engine::Euler(RandomTilt(), RandomTilt(), RandomTilt());
    // The tilt stands on the right of the product, so it turns about the dropper's own axes.
    engine::GameObject* drop = engine::Instantiate(*m_droppableObject, transform().position(),
                                                   transform().rotation() * tilt);
    // Drops that have been destroyed elsewhere leave empty references; clearing them at each drop
    // keeps the list from growing without end.
    std::erase_if(m_drops, [](const engine::Ref<engine::GameObject>& old) { return !old; });
    if (drop) m_drops.emplace_back(drop);
}

void DeadlyObjectDrop::OnRevive() {
    for (const engine::Ref<engine::GameObject>& drop : m_drops)
        if (drop) engine::Destroy(drop.Get());
    m_drops.clear();
    // A dropper that was never activated must not be started by a revive.
    if (!canDrop) return;
    // The old wait has to go, or a revive 3 s into it would be followed by a drop after only 1 s.
    StopCoroutine(m_cycle);
    m_cycle = StartCoroutine(DropCycle());
}

}  // namespace tromble
