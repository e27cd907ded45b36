#pragma once
/// The scene's navigation: builds its NavMesh from the active NavWalkable, NavObstacle and
/// OffMeshLink components, runs one NavCrowd for its NavMeshAgents and steps it once a frame
/// after the routines.
///
/// Rules:
/// - Lazy build: the mesh is built the first frame an agent exists after a scene load (or when
///   Mesh() is asked for). Walkables, obstacles and links enabled, disabled or destroyed after
///   that make it stale: it is rebuilt at the next frame, and the agents rejoin the new crowd
///   where they stand, keeping their destinations. Rebuild() does it at once.
/// - A scene with agents but nothing walkable logs one warning; its agents are off the mesh.
/// - Scene unload drops the mesh and the crowd and restores the default build settings; agents
///   on surviving objects rejoin in the next scene.
/// - Scene files may give build settings: "settings": {"navigation": {"cellSize": 0.2,
///   "cellHeight": 0.1, "agentRadius": 0.4, "agentHeight": 2, "maxClimb": 0.4,
///   "maxSlope": 45, "maxAgents": 64}}.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshAgent;
class OffMeshLink;

class NavigationSystem : public WorldSystem {
public:
    static constexpr int kDefaultMaxAgents = 64;

    void AfterRoutines(float deltaTime) override;
    void SceneUnloaded(int sceneId) override;

    /// Settings for the next build (voxel size, agent size, climb, slope).
    void SetBuildSettings(const NavMeshSettings& settings) { m_settings = settings; }
    const NavMeshSettings& BuildSettings() const { return m_settings; }
    /// Capacity of the crowd made at the next build.
    void SetMaxAgents(int maxAgents) { m_maxAgents = maxAgents; }

    /// The scene's mesh, built first when it is missing or stale; null when nothing is walkable.
    NavMesh* Mesh();
    /// The crowd on the current mesh (null before a successful build).
    NavCrowd* Crowd() { return m_crowd.get(); }
    /// Builds the mesh now from the active walkable, obstacle and link components. False (with
    /// a logged reason) when there is no walkable geometry or the build fails.
    bool Rebuild();
    /// The next frame rebuilds a mesh that has been built.
    void MarkStale() { m_stale = true; }
    bool IsBuilt() const { return m_mesh != nullptr; }

    /// Agents register from Awake to OnDestroy.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

private:
    /// Leaves agents and links without a mesh; `keepDestinations` lets agents carry theirs
    /// over to the next crowd.
    void DropMesh(bool keepDestinations);
    void AttachAgents();

    NavMeshSettings m_settings;
    int m_maxAgents = kDefaultMaxAgents;
    std::unique_ptr<NavMesh> m_mesh;
    std::unique_ptr<NavCrowd> m_crowd;
    std::vector<Ref<NavMeshAgent>> m_agents;
    std::vector<Ref<NavMeshAgent>> m_stepping;  // this frame's copy of m_agents, kept for its capacity
    std::vector<Ref<OffMeshLink>> m_links;
    bool m_stale = true;
    bool m_warnedEmpty = false;
};

}  // namespace engine
