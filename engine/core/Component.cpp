/*
 * Connects a component to its object and World: name, tag and transform come from the object,
 * while enabling and routines go through the World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// The World that owns `object`: a component works in its own object's World, which need not
/// be the current one.
World* WorldOf(const GameObject* object) {
    World* own = object ? object->world() : nullptr;
    return own ? own : World::Current();
}

}  // namespace

// These four read the object unchecked, so they are valid only once the component is attached;
// isActiveAndEnabled returns false before that.
Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject && m_gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    World* world = WorldOf(m_gameObject);
    // The flag is already stored, so on an inactive object the change is remembered but no message
    // is sent from here.
    if (!world || !m_gameObject || !m_gameObject->activeInHierarchy()) return;
    if (enabled) {
        // Awake goes first because a component that was disabled until now may not have had it
        // yet.
        world->RunAwake(*this);
        world->RunEnable(*this);
    } else {
        world->RunDisable(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    World* world = WorldOf(m_gameObject);
    // Starting needs a World, so World::Get() is the last resort; the stop calls do nothing
    // without one.
    return (world ? *world : World::Get()).StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (World* world = WorldOf(m_gameObject)) world->StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    if (World* world = WorldOf(m_gameObject)) world->StopRoutinesOf(*this);
}

}  // namespace engine
