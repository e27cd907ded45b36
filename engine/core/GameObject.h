#pragma once
/// A named object in a scene: tag, layer, active flag, a Transform and its components.
/// GameObjects are owned by the World; code keeps Ref<GameObject> handles, never raw pointers
/// across frames. Destroy() is deferred to the end of the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Creates an empty active object at the world origin in the active scene.
    static GameObject* Create(const std::string& name = "GameObject");

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    /// Physics/render layer index, 0-31.
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    Transform& transform() { return *m_transform; }
    const Transform& transform() const { return *m_transform; }

    /// The object's own active flag.
    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Changes the own flag; enable/disable messages run synchronously for every component
    /// whose active-in-hierarchy state changes, and deactivation stops their routines.
    void SetActive(bool active);

    /// Adds a component of type T; Awake and OnEnable run inside the call if the object is active
    /// (see docs/architecture.md, "Lifecycle").
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponentInstance(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyRequested()) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroyRequested())
                found.push_back(typed);
        return found;
    }
    /// Depth-first over this object and its descendants, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&found](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&found](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) found.push_back(component);
            return true;
        });
        return found;
    }
    /// This object first, then its ancestors (active ones only unless `includeInactive`).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = m_transform; t; t = t->parent()) {
            const GameObject& object = t->gameObject();
            if (!includeInactive && !object.activeInHierarchy()) continue;
            if (T* component = object.GetComponent<T>()) return component;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// Id of the scene the object belongs to (see World); children share their root's scene.
    int sceneId() const { return m_sceneId; }
    std::uint64_t InstanceId() const { return m_instanceId; }
    const std::shared_ptr<Lifetime>& LifetimeToken() const { return m_lifetime; }
    bool destroyRequested() const { return m_destroyRequested; }
    /// The World that owns the object (null only while a loader builds it).
    World* world() const { return m_world; }

    /// Calls `visit` on this object and its descendants in hierarchy order until it returns false.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const {
        if (!includeInactive && !m_activeInHierarchy) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : m_transform->children())
            if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class World;
    friend class Transform;
    void UpdateActiveInHierarchy(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
    int m_sceneId = 0;
    std::uint64_t m_instanceId = 0;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::shared_ptr<Lifetime> m_lifetime = std::make_shared<Lifetime>();
    World* m_world = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

}  // namespace engine
