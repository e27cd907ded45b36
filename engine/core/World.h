#pragma once
/// The World owns every GameObject, runs the frame loop, schedules routines and swaps scenes.
///
/// One World is current at a time (the app's, or a test's); the static helpers of GameObject,
/// Time and SceneManager reach it through World::Current().
///
/// Frame order (Step):
///  1. input sampled (the input hook);
///  2. pending Starts (with the start-up resume notification just before each);
///  3. fixed steps: each runs FixedUpdate on all, then every system's FixedStep
///     (physics step and its contact callbacks); then pending Starts again;
///  4. Update;
///  5. routines waiting for time, a frame or a condition;
///  6. systems' AfterRoutines (animation, particles, navigation);
///  7. LateUpdate, then systems' AfterLateUpdate;
///  8. deferred destruction (objects destroyed during the frame are still found until here);
///  9. a requested scene load: the old scene's objects are torn down, the new one is loaded;
/// 10. systems' Render;
/// 11. routines waiting for the end of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

/// An engine module that takes part in the frame loop (physics, animation, rendering...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    virtual void AfterRoutines(float /*deltaTime*/) {}
    virtual void AfterLateUpdate(float /*deltaTime*/) {}
    virtual void Render() {}
    /// Called after the scene with `sceneId` was torn down, before the next one loads.
    virtual void SceneUnloaded(int /*sceneId*/) {}
};

class World {
public:
    /// Scene id of objects that survive scene loads.
    static constexpr int kPersistentScene = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current World, or nullptr. The newest live World is current, whatever the order in
    /// which Worlds are destroyed.
    static World* Current();
    /// Like Current() but logs and aborts when there is none (engine misuse, not bad content).
    static World& Get();

    // ----- objects -----
    /// Creates an active empty object in the active scene (Awake of components follows as added).
    GameObject* CreateGameObject(const std::string& name = "GameObject", bool active = true);
    /// Deferred: the object (with its children) is removed at the end of the frame, or once
    /// `delaySeconds` of scaled time have passed.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    /// Moves the object's root to the persistent scene.
    void DontDestroyOnLoad(GameObject* object);
    /// First active object with that name, in creation order.
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : m_objects) {
            if (!includeInactive && !object->activeInHierarchy()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : m_objects) {
            if (!includeInactive && !object->activeInHierarchy()) continue;
            for (T* component : object->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }

    // ----- scenes -----
    using SceneLoader = std::function<bool(World&, const std::string& sceneName)>;
    /// The function that fills the World with a named scene (the content module sets it).
    void SetSceneLoader(SceneLoader loader) { m_sceneLoader = std::move(loader); }
    /// Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& sceneName);
    /// Replaces the active scene now (start-up, tests). Returns false if it could not be loaded.
    /// Called during a frame (from Update, a routine...) it is deferred to the end of the frame
    /// like LoadScene and returns true; called from inside a scene load it is refused (false).
    bool LoadSceneNow(const std::string& sceneName);
    const std::string& ActiveSceneName() const { return m_activeSceneName; }
    int ActiveSceneId() const { return m_activeSceneId; }
    bool SceneLoadPending() const { return !m_pendingScene.empty(); }
    /// Called after each scene became active, with its name.
    std::function<void(const std::string&)> onSceneLoaded;
    /// How many scene loads ran (also failed ones) and the real seconds the latest one took
    /// (tearing the old scene down, building and awakening the new one).
    std::uint64_t SceneLoadCount() const { return m_sceneLoadCount; }
    double LastSceneLoadSeconds() const { return m_lastSceneLoadSeconds; }

    // ----- frame loop -----
    /// Runs one frame that took `unscaledDeltaTime` real seconds.
    void Step(float unscaledDeltaTime);
    TimeState& Time() { return m_time; }
    const TimeState& Time() const { return m_time; }
    /// Called first in every frame to sample input.
    std::function<void()> inputHook;

    /// App suspension: calls OnApplicationPause(paused) on every active component.
    void SetApplicationPaused(bool paused);

    // ----- systems -----
    template <class T>
    T& GetSystem() {
        auto it = m_systemIndex.find(typeid(T));
        if (it != m_systemIndex.end()) return static_cast<T&>(*m_systems[it->second]);
        m_systems.push_back(std::make_unique<T>());
        m_systemIndex.emplace(typeid(T), m_systems.size() - 1);
        return static_cast<T&>(*m_systems.back());
    }
    template <class T>
    T* FindSystem() {
        auto it = m_systemIndex.find(typeid(T));
        return it == m_systemIndex.end() ? nullptr : static_cast<T*>(m_systems[it->second].get());
    }

    // ----- routines (used by Component and the awaiters) -----
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(const Component& owner);
    void StopRoutinesOf(const GameObject& object);
    void SuspendCurrent(RoutineRecord& record, RoutineWait wait);
    std::size_t RunningRoutineCount() const;

    // ----- lifecycle plumbing (used by GameObject; docs/architecture.md, "Lifecycle") -----
    void Adopt(std::unique_ptr<GameObject> object);
    void RunAwake(Component& component);
    void RunEnable(Component& component);
    void RunDisable(Component& component);
    std::uint64_t NextInstanceId() { return ++m_lastInstanceId; }

private:
    void RunStarts();
    void RunFixedSteps();
    void RebuildUpdatables();
    template <class F>
    void ForEachUpdatable(F&& call);
    template <class F>
    void ForEachSystem(F&& call);
    void ResumeRoutines(bool endOfFrame);
    bool WaitSatisfied(const RoutineRecord& record) const;
    void Resume(RoutineRecord& record);
    void SweepRoutines();
    void ProcessDestruction();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void TearDownScene(int sceneId);
    bool LoadSceneInternal(const std::string& sceneName);
    bool BuildScene(const std::string& sceneName);

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<Component>> m_stillWaiting;  // a start pass's scratch list, kept for its capacity
    bool m_startsMayRun = false;                 // a component was queued or enabled since the last start pass
    std::vector<Component*> m_updatables;        // see RebuildUpdatables
    bool m_updatablesStale = true;
    int m_updatePasses = 0;  // passes over m_updatables under way (a listener may start another)
    std::vector<std::shared_ptr<RoutineRecord>> m_routines;
    std::uint64_t m_routineOrder = 0;
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> m_timedDestroys;
    std::vector<Ref<Component>> m_componentDestroys;
    bool m_destroyPending = false;

    std::vector<std::unique_ptr<WorldSystem>> m_systems;
    std::unordered_map<std::type_index, std::size_t> m_systemIndex;

    SceneLoader m_sceneLoader;
    std::string m_activeSceneName;
    std::string m_pendingScene;
    int m_activeSceneId = 0;
    int m_nextSceneId = 1;
    std::uint64_t m_sceneLoadCount = 0;
    double m_lastSceneLoadSeconds = 0.0;

    TimeState m_time;
    std::uint64_t m_lastInstanceId = 0;
    bool m_inFrame = false;
    bool m_loadingScene = false;
};

/// Shorthands on the current World, as game code reads them.
inline void Destroy(GameObject* object, float delaySeconds = 0.0f) { World::Get().Destroy(object, delaySeconds); }
inline void Destroy(Component* component) { World::Get().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { World::Get().DontDestroyOnLoad(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
