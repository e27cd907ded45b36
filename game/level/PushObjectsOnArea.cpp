/*
 * Trigger callbacks maintain the list of objects in the area, and LateUpdate moves each one. Entry
 * and exit both go through Selected, because an exit can remove an object only if it resolves to
 * the same one that entered.
 */
#include "game/level/PushObjectsOnArea.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"

namespace tromble {

void PushObjectsOnArea::Reflect(engine::TypeBuilder<PushObjectsOnArea>& type) {
    type.Field("m_pushForce", &PushObjectsOnArea::m_pushForce)
        .Field("m_onlyAffectPlayer", &PushObjectsOnArea::m_onlyAffectPlayer)
        .Field("m_ignoreObjects", &PushObjectsOnArea::m_ignoreObjects);
}
TROMBLE_COMPONENT(PushObjectsOnArea);

engine::GameObject* PushObjectsOnArea::Selected(engine::Collider& collider) const {
    const bool player = LevelRun::IsPlayer(collider);
    // In player-only mode the ignore list is not consulted. Otherwise it is compared with the
    // collider's own object, before a player collider is swapped for the player's object.
    if (m_onlyAffectPlayer) return player ? &LevelRun::PlayerObject(collider) : nullptr;
    engine::GameObject* own = &collider.gameObject();
    if (LevelObjects::Contains(m_ignoreObjects, *own)) return nullptr;
    return player ? &LevelRun::PlayerObject(collider) : own;
}

void PushObjectsOnArea::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = Selected(other);
    if (!object) return;
    const engine::Ref<engine::GameObject> handle(object);
    // Several colliders of one player resolve to one object; without this search it would be
    // pushed once per collider.
    if (std::find(m_objectsInArea.begin(), m_objectsInArea.end(), handle) == m_objectsInArea.end())
        m_objectsInArea.push_back(handle);
}

void PushObjectsOnArea::OnTriggerExit(engine::Collider& other) {
    if (engine::GameObject* object = Selected(other))
        std::erase(m_objectsInArea, engine::Ref<engine::GameObject>(object));
}

void PushObjectsOnArea::LateUpdate() {
    // One step serves all objects: a force of (0, 0, 2) at a 0.02 s frame moves each by 0.04 along
    // Z.
    const engine::Vec3 step = m_pushForce * engine::Time::DeltaTime();
    for (const engine::Ref<engine::GameObject>& object : m_objectsInArea)
        if (object) object->transform().SetPosition(object->transform().position() + step);
}

}  // namespace tromble
