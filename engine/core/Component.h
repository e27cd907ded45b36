#pragma once
/// Base class of everything that hangs on a GameObject.
///
/// The World calls the messages below (Awake, OnEnable, Start, the updates, OnDisable,
/// OnDestroy, OnApplicationPause) as docs/architecture.md, "Lifecycle", describes: that section
/// is the one description of when each runs. In short, Start runs once, just before the
/// component's first update; a component disabled before then starts when it is first enabled,
/// at the start pass before its first update, and one destroyed first never starts.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    /// Name of the object this component is on.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    /// The component's own enabled flag. Transforms are always enabled.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Starts a routine on this component; its first segment runs before this returns.
    /// Refused (logged, empty handle) when the object is not active in the hierarchy.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    /// Stops every routine started on this component.
    void StopAllCoroutines();

    /// Deferred lifecycle state, read by the World.
    bool awakened() const { return m_awakened; }
    bool started() const { return m_started; }
    bool destroyRequested() const { return m_destroyRequested; }
    const std::shared_ptr<Lifetime>& LifetimeToken() const { return m_lifetime; }
    std::uint64_t InstanceId() const { return m_instanceId; }

    // Messages. Overriding them is how a component reacts; the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Whether the component's Update/LateUpdate/FixedUpdate should be called; a component
    /// that overrides none of them can return false to save the per-frame call.
    virtual bool WantsUpdates() const { return true; }

    /// False when the component's class overrides neither OnCollisionStay nor OnTriggerStay, so
    /// physics skips it for stay events. Known for components made by MakeComponent (which
    /// AddComponent and content loading use); true for any other.
    bool handlesStayEvents() const { return m_stayEvents; }
    /// False when the component's class overrides none of OnTriggerEnter, OnTriggerStay and
    /// OnTriggerExit, so physics may skip trigger pairs that only it would hear. Known for
    /// components made by MakeComponent; true for any other.
    bool handlesTriggerEvents() const { return m_triggerEvents; }
    /// Counts the components that handle trigger events added to objects in this process, so
    /// physics knows when to look for new trigger listeners.
    static std::uint64_t TriggerListenersAdded() { return s_triggerListenersAdded; }

private:
    friend class GameObject;
    friend class World;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    GameObject* m_gameObject = nullptr;
    std::shared_ptr<Lifetime> m_lifetime = std::make_shared<Lifetime>();
    std::uint64_t m_instanceId = 0;
    bool m_enabled = true;
    bool m_awakened = false;
    bool m_started = false;
    bool m_startupResumed = false;  // OnApplicationPause(false) before Start was delivered
    bool m_enabledCalled = false;   // OnEnable ran and OnDisable has not yet
    bool m_destroyRequested = false;
    bool m_updates = true;        // WantsUpdates(), cached when the component is added
    bool m_stayEvents = true;     // see handlesStayEvents()
    bool m_triggerEvents = true;  // see handlesTriggerEvents()
    static inline std::uint64_t s_triggerListenersAdded = 0;
    std::vector<std::weak_ptr<RoutineRecord>> m_routines;  // started on this component
};

/// True when T (or a base between it and Component) overrides a stay message.
template <class T>
constexpr bool OverridesStayMessages() {
    return !std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> ||
           !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
}

/// True when T (or a base between it and Component) overrides a trigger message.
template <class T>
constexpr bool OverridesTriggerMessages() {
    using Message = void (Component::*)(Collider&);
    return !std::is_same_v<decltype(&T::OnTriggerEnter), Message> ||
           !std::is_same_v<decltype(&T::OnTriggerStay), Message> ||
           !std::is_same_v<decltype(&T::OnTriggerExit), Message>;
}

/// A new component of type T that knows whether its class handles stay and trigger events.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->m_stayEvents = OverridesStayMessages<T>();
    component->m_triggerEvents = OverridesTriggerMessages<T>();
    return component;
}

}  // namespace engine
