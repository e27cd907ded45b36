/*
 * Keeps one mesh and one crowd in step with the scene's navigation components. A stale flag defers
 * the work: the next frame with agents, or a call to Mesh(), rebuilds. A rebuild detaches
 * everything, gathers geometry, obstacles and links, gets the mesh through the shared cache, then
 * attaches links and agents to the new objects. Each frame then runs the agents' preparation, one
 * crowd update and the agents' write-back, in that order.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

namespace {

/// Reads the scene setting "navigation" into the current world's navigation system.
void ReadSceneSettings(const Json& value, ReadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object of navigation settings, got " + codec::Describe(value));
        return;
    }
    NavigationSystem& system = World::Get().GetSystem<NavigationSystem>();
    // A copy, so that maxAgents can be taken out: it belongs to the crowd and is no field of
    // NavMeshSettings.
    Json meshFields = value;
    if (meshFields.contains("maxAgents")) {
        int maxAgents = 0;
        if (FieldCodec<int>::Read(meshFields["maxAgents"], maxAgents, context)) system.SetMaxAgents(maxAgents);
        meshFields.erase("maxAgents");
    }
    FieldList<NavMeshSettings> fields;
    fields.Field("cellSize", &NavMeshSettings::cellSize)
        .Field("cellHeight", &NavMeshSettings::cellHeight)
        .Field("agentRadius", &NavMeshSettings::agentRadius)
        .Field("agentHeight", &NavMeshSettings::agentHeight)
        .Field("maxClimb", &NavMeshSettings::maxClimb)
        .Field("maxSlope", &NavMeshSettings::maxSlope);
    NavMeshSettings settings = system.BuildSettings();
    fields.ReadObject(settings, meshFields, context);
    system.SetBuildSettings(settings);
}

// The value is unused; initialising it registers the reader before any scene is loaded.
[[maybe_unused]] const bool kSettingsRegistered = [] {
    SceneLoader::RegisterSettings("navigation", ReadSceneSettings);
    return true;
}();

/// Active, enabled components of type T on objects that are not being destroyed.
template <class T>
std::vector<T*> LiveComponents() {
    std::vector<T*> found = World::Get().FindObjectsOfType<T>();
    std::erase_if(found, [](T* c) { return !c->enabled() || c->gameObject().destroyRequested(); });
    return found;
}

}  // namespace

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    m_agents.emplace_back(&agent);
    // Without a crowd the agent only waits in the list, and AttachAgents picks it up after the
    // next successful build.
    if (m_crowd) agent.Attach(m_crowd.get());
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    std::erase_if(m_agents, [&agent](const Ref<NavMeshAgent>& ref) { return !ref || ref.Get() == &agent; });
}

NavMesh* NavigationSystem::Mesh() {
    if (m_stale) Rebuild();
    return m_mesh.get();
}

void NavigationSystem::DropMesh(bool keepDestinations) {
    for (const Ref<NavMeshAgent>& agent : m_agents) {
        if (!agent) continue;
        // Has to come before the detach, since Attach would otherwise keep the destination for the
        // next crowd.
        if (!keepDestinations) agent->ResetPath();
        agent->Attach(nullptr);
    }
    for (const Ref<OffMeshLink>& link : m_links)
        if (link) link->Attach(nullptr, -1);
    m_links.clear();
    // The crowd goes before the mesh it was built on, and both go only after agents and links have
    // let go of them.
    m_crowd.reset();
    m_mesh.reset();
}

bool NavigationSystem::Rebuild() {
    DropMesh(true);
    // Cleared before anything can fail, so a scene with no walkable ground is not tried again
    // every frame; the next MarkStale allows another attempt.
    m_stale = false;
    NavGeometry geometry;
    for (const NavWalkable* walkable : LiveComponents<NavWalkable>()) walkable->AppendTo(geometry);
    if (geometry.Empty()) {
        if (!m_warnedEmpty) Log::Warning("Navigation: the scene has no active NavWalkable; agents stay off the mesh");
        m_warnedEmpty = true;
        return false;
    }
    std::vector<NavCarveVolume> carves;
    for (const NavObstacle* obstacle : LiveComponents<NavObstacle>()) carves.push_back(obstacle->CarveVolume());
    std::vector<OffMeshLinkDesc> links;
    for (OffMeshLink* link : LiveComponents<OffMeshLink>()) {
        links.push_back(link->Describe());
        // Filled in step with links, so an entry's index here is the link's id in the mesh.
        m_links.emplace_back(link);
    }
    m_mesh = NavMeshCache::Shared().BuildOrLoad(geometry.Vertices(), geometry.Indices(), m_settings, links, carves);
    if (!m_mesh) {
        // These links have not been attached to anything yet, so clearing the list is enough.
        m_links.clear();
        return false;
    }
    for (size_t id = 0; id < m_links.size(); ++id) m_links[id]->Attach(m_mesh.get(), static_cast<int>(id));
    AttachAgents();
    return true;
}

void NavigationSystem::AttachAgents() {
    // The crowd is sized for a radius of at least 1: agents of 0.4 and 0.6 give 1, while one of
    // 1.5 raises it to 1.5.
    float largestRadius = 1.0f;
    for (const Ref<NavMeshAgent>& agent : m_agents)
        if (agent) largestRadius = std::max(largestRadius, agent->radius());
    m_crowd = std::make_unique<NavCrowd>(*m_mesh, m_maxAgents, largestRadius);
    for (const Ref<NavMeshAgent>& agent : m_agents)
        if (agent) agent->Attach(m_crowd.get());
}

void NavigationSystem::AfterRoutines(float deltaTime) {
    // Agents that are gone are dropped first, so a scene left without agents does not build a
    // mesh.
    std::erase_if(m_agents, [](const Ref<NavMeshAgent>& ref) { return !ref; });
    if (m_agents.empty()) return;
    if (m_stale) Rebuild();
    if (!m_crowd) return;
    // A copy (kept for its capacity): an agent's step may add or remove agents.
    m_stepping.assign(m_agents.begin(), m_agents.end());
    // Every agent hands over its pose changes and destination before the crowd moves any of them,
    // so all take part in the same update.
    for (const Ref<NavMeshAgent>& agent : m_stepping) agent->BeforeStep();
    m_crowd->Update(deltaTime);
    for (const Ref<NavMeshAgent>& agent : m_stepping) agent->AfterStep(deltaTime);
    m_stepping.clear();
}

void NavigationSystem::SceneUnloaded(int /*sceneId*/) {
    // Destinations are dropped here, unlike in a rebuild, because they refer to the ground of the
    // scene that is going away.
    DropMesh(false);
    m_stale = true;
    m_warnedEmpty = false;
    m_settings = NavMeshSettings{};
    m_maxAgents = kDefaultMaxAgents;
}

}  // namespace engine
