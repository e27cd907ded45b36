#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    World* world = World::Current();
    if (!world || !m_gameObject || !m_gameObject->activeInHierarchy()) return;
    if (enabled) {
        world->RunAwake(*this);
        world->RunEnable(*this);
    } else {
        world->RunDisable(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (World* world = World::Current()) world->StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    if (World* world = World::Current()) world->StopRoutinesOf(*this);
}

}  // namespace engine
