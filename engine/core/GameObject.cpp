/*
 * Builds scene objects, attaches components and carries active-state changes down the hierarchy.
 * SetActive flips the object's own flag, UpdateActiveInHierarchy works out the effective one and
 * recurses into the children, and the World runs the resulting messages on each component. Without
 * a World, AddComponentInstance and SetActive only record state and send no messages.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    m_transform->m_gameObject = this;
    m_transform->m_updates = false;
    m_transform->m_stayEvents = false;
    m_transform->m_triggerEvents = false;
    // Stored directly, not through AddComponentInstance, so no Awake or enable message runs for
    // the Transform here.
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() { m_lifetime->alive = false; }

GameObject* GameObject::Create(const std::string& name) { return World::Get().CreateGameObject(name); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '" + m_name + "': layer " + std::to_string(layer) + " is out of range 0-31");
        return;
    }
    if (layer == m_layer) return;
    m_layer = layer;
    ++Transform::s_changeEpoch;  // physics picks layer changes up at its next sync
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->m_gameObject = this;
    added->m_updates = added->WantsUpdates();
    if (added->m_triggerEvents) ++Component::s_triggerListenersAdded;
    if (m_world) added->m_instanceId = m_world->NextInstanceId();
    m_components.push_back(std::move(component));
    if (m_activeInHierarchy && m_world) {
        // Awake may destroy the component or deactivate the object, so both are checked again
        // before enabling.
        m_world->RunAwake(*added);
        if (!added->destroyRequested() && m_activeInHierarchy) m_world->RunEnable(*added);
    }
    return added;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    if (!m_world) return;
    const Transform* parent = m_transform->parent();
    UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool nowActive = parentActive && m_activeSelf;
    // An unchanged effective state cannot alter the children's either, so the recursion ends here.
    // A child whose own flag is off stays inactive when its parent wakes, and its subtree is
    // skipped.
    if (nowActive == m_activeInHierarchy) return;
    m_activeInHierarchy = nowActive;
    if (nowActive) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Copy: a message above may re-parent children.
    const std::vector<Transform*> children = m_transform->children();
    for (Transform* child : children) {
        child->gameObject().UpdateActiveInHierarchy(m_activeInHierarchy);
    }
}

void GameObject::ActivateComponents() {
    // The count is fixed up front: a component added by a message below already gets its Awake in
    // AddComponentInstance. Indexing survives the vector growing meanwhile.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count && m_activeInHierarchy; ++i) {
        Component& component = *m_components[i];
        if (component.destroyRequested()) continue;
        m_world->RunAwake(component);
        if (m_activeInHierarchy && !component.destroyRequested()) m_world->RunEnable(component);
    }
}

void GameObject::DeactivateComponents() {
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) m_world->RunDisable(*m_components[i]);
    m_world->StopRoutinesOf(*this);
}

}  // namespace engine
