#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Every live World, oldest first; the newest is current. A list rather than a chain of
/// "previous" pointers, so that destroying Worlds in any order never leaves a dangling current.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

/// Counts nested spans (passes over the updatable components) for as long as it lives.
class Depth {
public:
    explicit Depth(int& depth) : m_depth(depth) { ++depth; }
    ~Depth() { --m_depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    int& m_depth;
};

/// Marks a span of the frame (or of a scene load) for as long as it lives.
class Busy {
public:
    explicit Busy(bool& flag) : m_flag(flag), m_was(flag) { flag = true; }
    ~Busy() { m_flag = m_was; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

}  // namespace

World::World() { LiveWorlds().push_back(this); }

World::~World() {
    // Tear everything down with the usual messages, so components can unsubscribe.
    for (auto& object : m_objects) {
        if (!object->destroyRequested()) Destroy(object.get());
    }
    ProcessDestruction();
    for (auto& record : m_routines) {
        if (record->root) record->root.destroy();
    }
    m_routines.clear();
    std::erase(LiveWorlds(), this);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

World& World::Get() {
    World* current = Current();
    if (!current) {
        Log::Error("No World exists: engine objects used before the engine started");
        std::abort();
    }
    return *current;
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(const std::string& name, bool active) {
    auto object = std::make_unique<GameObject>(name);
    object->m_activeSelf = active;
    GameObject* created = object.get();
    Adopt(std::move(object));
    return created;
}

void World::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* adopted = object.get();
    adopted->m_world = this;
    adopted->m_instanceId = NextInstanceId();
    adopted->m_sceneId = adopted->transform().parent() ? adopted->transform().parent()->gameObject().sceneId()
                                                       : m_activeSceneId;
    for (auto& component : adopted->m_components) component->m_instanceId = NextInstanceId();
    m_objects.push_back(std::move(object));
    const Transform* parent = adopted->transform().parent();
    adopted->UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyRequested()) return;
    if (delaySeconds > 0.0f) {
        m_timedDestroys.push_back({Ref<GameObject>(object), m_time.time + delaySeconds});
        return;
    }
    object->VisitHierarchy(true, [](const GameObject& o) {
        const_cast<GameObject&>(o).m_destroyRequested = true;
        return true;
    });
    m_destroyPending = true;
}

void World::Destroy(Component* component) {
    if (!component || component->destroyRequested()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Cannot destroy the Transform of '" + component->name() + "'; destroy the object instead");
        return;
    }
    component->m_destroyRequested = true;
    m_componentDestroys.emplace_back(component);
    m_destroyPending = true;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject& root = object->transform().root()->gameObject();
    root.VisitHierarchy(true, [](const GameObject& o) {
        const_cast<GameObject&>(o).m_sceneId = kPersistentScene;
        return true;
    });
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& object : m_objects)
        if (object->activeInHierarchy() && object->name() == name) return object.get();
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle messages

void World::RunAwake(Component& component) {
    if (component.m_awakened) return;
    component.m_awakened = true;
    component.Awake();
    if (!component.m_started && !dynamic_cast<Transform*>(&component)) {
        m_pendingStart.emplace_back(&component);
        m_startsMayRun = true;
    }
}

void World::RunEnable(Component& component) {
    if (component.m_enabledCalled || !component.m_enabled || !component.m_awakened) return;
    component.m_enabledCalled = true;
    m_startsMayRun = true;  // it may be a waiting component that can start now
    component.OnEnable();
}

void World::RunDisable(Component& component) {
    if (!component.m_enabledCalled) return;
    component.m_enabledCalled = false;
    component.OnDisable();
}

void World::RunStarts() {
    // A waiting component can only become ready by being enabled or activated (RunEnable), and a
    // new one comes through RunAwake: without either, the pass would find nothing to start. Long
    // lists of inactive components (hidden pages, parked objects) are then not walked twice a frame.
    if (!m_startsMayRun) return;
    m_startsMayRun = false;
    // Index loop: a Start may create objects whose components start in this same pass. The
    // components that must wait go to a list kept between passes, so a pass allocates nothing.
    std::vector<Ref<Component>>& waiting = m_stillWaiting;
    waiting.clear();
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i) {
        Ref<Component> ref = m_pendingStart[i];
        Component* component = ref.Get();
        if (!component || component->m_started || component->destroyRequested()) continue;
        if (!component->isActiveAndEnabled()) {
            waiting.push_back(ref);
            continue;
        }
        if (!component->m_startupResumed) {
            component->m_startupResumed = true;
            component->OnApplicationPause(false);
            // Disabled by its own resume: it starts when enabled again (a destroyed one never).
            if (!component->isActiveAndEnabled() || component->destroyRequested()) {
                waiting.push_back(ref);
                continue;
            }
        }
        component->m_started = true;
        m_updatablesStale = true;
        component->Start();
    }
    m_pendingStart.swap(waiting);
    waiting.clear();
}

// The started components that want updates, in object order and then component order. The set
// changes only when a component starts (start passes) or is deleted (deferred destruction), never
// during a pass, so each pass walks the list as it is; what can change during a pass (enabled,
// active, destruction requested) is checked at each call.
void World::RebuildUpdatables() {
    m_updatables.clear();
    for (const auto& object : m_objects) {
        for (const auto& component : object->m_components)
            if (component->m_updates && component->m_started) m_updatables.push_back(component.get());
    }
    m_updatablesStale = false;
}

template <class F>
void World::ForEachUpdatable(F&& call) {
    if (m_updatablesStale && m_updatePasses == 0) RebuildUpdatables();
    const Depth pass(m_updatePasses);
    const std::size_t count = m_updatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *m_updatables[i];
        if (component.m_enabled && !component.m_destroyRequested && component.gameObject().activeInHierarchy())
            call(component);
    }
}

void World::SetApplicationPaused(bool paused) {
    ForEachUpdatable([paused](Component& component) { component.OnApplicationPause(paused); });
}

// ---------------------------------------------------------------- frame loop

template <class F>
void World::ForEachSystem(F&& call) {
    // By index: a system may be created while the others run (GetSystem appends).
    for (std::size_t i = 0; i < m_systems.size(); ++i) call(*m_systems[i]);
}

void World::Step(float unscaledDeltaTime) {
    TimeState& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = std::max(0.0f, unscaledDeltaTime);
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = std::min(t.unscaledDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    if (t.deltaTime > 0.0f) t.smoothDeltaTime += (t.deltaTime - t.smoothDeltaTime) * 0.2f;

    const Busy inFrame(m_inFrame);
    if (inputHook) inputHook();
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachUpdatable([](Component& component) { component.Update(); });
    ResumeRoutines(false);
    ForEachSystem([&t](WorldSystem& system) { system.AfterRoutines(t.deltaTime); });
    ForEachUpdatable([](Component& component) { component.LateUpdate(); });
    ForEachSystem([&t](WorldSystem& system) { system.AfterLateUpdate(t.deltaTime); });
    ProcessDestruction();
    if (!m_pendingScene.empty()) {
        const std::string scene = std::move(m_pendingScene);
        m_pendingScene.clear();
        LoadSceneInternal(scene);
    }
    ForEachSystem([](WorldSystem& system) { system.Render(); });
    ResumeRoutines(true);
}

void World::RunFixedSteps() {
    TimeState& t = m_time;
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    // A small tolerance keeps float rounding from skipping a step at exact multiples.
    while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0f) {
        if (steps == t.maxFixedStepsPerFrame) {
            t.fixedAccumulator = 0.0;  // drop the backlog rather than spiral
            break;
        }
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        ForEachUpdatable([](Component& component) { component.FixedUpdate(); });
        ForEachSystem([&t](WorldSystem& system) { system.FixedStep(t.fixedDeltaTime); });
        t.inFixedStep = false;
        ++steps;
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.destroyRequested()) {
        Log::Warning("Routine couldn't be started because the object '" + owner.name() + "' is inactive");
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->root = routine.Release();
    record->root.promise().record = record.get();
    record->current = record->root;
    record->owner = &owner;
    record->ownerAlive = owner.LifetimeToken();
    record->order = ++m_routineOrder;
    m_routines.push_back(record);
    std::erase_if(owner.m_routines, [](const auto& weak) { return weak.expired(); });
    owner.m_routines.push_back(record);
    Resume(*record);
    return RoutineHandle(record);
}

void World::Resume(RoutineRecord& record) {
    record.wait = RoutineWait{};
    record.running = true;
    record.current.resume();
    record.running = false;
    if ((record.done || record.stopped) && record.root) {
        record.root.destroy();
        record.root = {};
        record.done = true;
    }
}

void World::SuspendCurrent(RoutineRecord& record, RoutineWait wait) {
    wait.sinceFrame = m_time.frameCount;
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.until += m_time.time;
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += m_time.unscaledTime;
    record.wait = std::move(wait);
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto record = handle.Record().lock();
    if (!record || record->done) return;
    record->stopped = true;
    if (!record->running && record->root) {
        record->root.destroy();
        record->root = {};
        record->done = true;
    }
}

void World::StopRoutinesOf(const Component& owner) {
    // Copy: stopping destroys coroutine frames, whose locals may start or stop routines.
    const auto started = owner.m_routines;
    for (const auto& weak : started) StopRoutine(RoutineHandle(weak));
}

void World::StopRoutinesOf(const GameObject& object) {
    for (const auto& component : object.m_components) StopRoutinesOf(*component);
}

std::size_t World::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& r) { return !r->done; }));
}

bool World::WaitSatisfied(const RoutineRecord& record) const {
    const RoutineWait& wait = record.wait;
    if (m_time.frameCount <= wait.sinceFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::ScaledSeconds:
            return m_time.timeScale > 0.0f && m_time.time + 1e-9 >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return m_time.unscaledTime + 1e-9 >= wait.until;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::None:
            return false;
    }
    return false;
}

void World::ResumeRoutines(bool endOfFrame) {
    // Snapshot by count: routines started while resuming wait for the next pass.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The record outlives this pass: records are only dropped by the sweep below.
        RoutineRecord* record = m_routines[i].get();
        if (record->done || record->stopped || record->running) continue;
        const bool waitsForEnd = record->wait.kind == RoutineWait::Kind::EndOfFrame;
        if (endOfFrame != waitsForEnd) continue;
        // Each record is visited once per pass, so a routine that waits for the end of the
        // frame again during this pass resumes at the end of the next frame.
        if (!endOfFrame && !WaitSatisfied(*record)) continue;
        Resume(*record);
    }
    SweepRoutines();
}

void World::SweepRoutines() {
    std::erase_if(m_routines, [](const auto& record) { return record->done; });
}

// ---------------------------------------------------------------- destruction

void World::ProcessDestruction() {
    const double now = m_time.time;
    for (auto& timed : m_timedDestroys) {
        if (timed.object && timed.at <= now) {
            Destroy(timed.object.Get());
            timed.object.Reset();
        }
    }
    std::erase_if(m_timedDestroys, [](const TimedDestroy& timed) { return !timed.object; });

    // OnDisable/OnDestroy may destroy more: loop until nothing is pending.
    while (m_destroyPending) {
        m_destroyPending = false;
        auto componentDestroys = std::move(m_componentDestroys);
        m_componentDestroys.clear();
        for (auto& ref : componentDestroys)
            if (Component* component = ref.Get(); component && !component->gameObject().destroyRequested())
                DestroyComponentNow(*component);

        std::vector<GameObject*> roots;
        for (auto& object : m_objects) {
            if (!object->destroyRequested()) continue;
            const Transform* parent = object->transform().parent();
            if (!parent || !parent->gameObject().destroyRequested()) roots.push_back(object.get());
        }
        for (GameObject* root : roots) DestroyNow(*root);
        std::erase_if(m_objects, [](const auto& object) { return !object->m_lifetime->alive; });
        m_updatablesStale = true;
    }
}

void World::DestroyComponentNow(Component& component) {
    GameObject& object = component.gameObject();
    RunDisable(component);
    if (component.m_awakened) component.OnDestroy();
    StopRoutinesOf(component);
    component.m_lifetime->alive = false;
    std::erase_if(object.m_components, [&component](const auto& c) { return c.get() == &component; });
}

void World::DestroyNow(GameObject& object) {
    // Disable messages first for the whole subtree, then destroy messages, then delete.
    if (object.activeInHierarchy()) {
        object.m_activeSelf = false;
        object.UpdateActiveInHierarchy(false);
    }
    std::vector<GameObject*> subtree;
    object.VisitHierarchy(true, [&subtree](const GameObject& o) {
        subtree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (GameObject* member : subtree) {
        for (std::size_t i = 0; i < member->m_components.size(); ++i) {
            Component& component = *member->m_components[i];
            StopRoutinesOf(component);
            if (component.m_awakened) {
                component.m_awakened = false;  // OnDestroy runs once even if destruction nests
                component.OnDestroy();
            }
        }
    }
    object.transform().DetachFromParent();
    for (GameObject* member : subtree) {
        member->m_lifetime->alive = false;
        for (auto& component : member->m_components) component->m_lifetime->alive = false;
    }
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(const std::string& sceneName) { m_pendingScene = sceneName; }

bool World::LoadSceneNow(const std::string& sceneName) {
    if (m_loadingScene) {
        Log::Error("Scene '" + sceneName + "' cannot be loaded while the scene '" + m_activeSceneName +
                   "' is being loaded; ignored");
        return false;
    }
    if (m_inFrame) {
        // Tearing the scene down now would destroy the objects the frame is running.
        Log::Warning("Scene '" + sceneName + "' was asked to load during a frame; it loads at the end of the frame");
        LoadScene(sceneName);
        return true;
    }
    m_pendingScene.clear();
    return LoadSceneInternal(sceneName);
}

void World::TearDownScene(int sceneId) {
    for (auto& object : m_objects)
        if (object->sceneId() == sceneId && !object->transform().parent()) Destroy(object.get());
    ProcessDestruction();
    ForEachSystem([sceneId](WorldSystem& system) { system.SceneUnloaded(sceneId); });
}

bool World::LoadSceneInternal(const std::string& sceneName) {
    if (!m_sceneLoader) {
        Log::Error("Scene '" + sceneName + "' cannot be loaded: no scene loader is set");
        return false;
    }
    const auto started = std::chrono::steady_clock::now();
    const bool loaded = BuildScene(sceneName);
    m_lastSceneLoadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++m_sceneLoadCount;
    return loaded;
}

bool World::BuildScene(const std::string& sceneName) {
    const Busy loading(m_loadingScene);
    const int oldScene = m_activeSceneId;
    TearDownScene(oldScene);
    m_activeSceneId = m_nextSceneId++;
    m_activeSceneName = sceneName;
    m_time.levelLoadTime = m_time.time;
    if (!m_sceneLoader(*this, sceneName)) {
        Log::Error("Scene '" + sceneName + "' could not be loaded");
        return false;
    }
    Log::Info("Scene loaded: " + sceneName);
    if (onSceneLoaded) onSceneLoaded(sceneName);
    return true;
}

}  // namespace engine
