/*
 * Marks the current world's navigation stale on enable and disable, and leaves the rebuilding to
 * NavigationSystem.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshSource::OnEnable() { World::Get().GetSystem<NavigationSystem>().MarkStale(); }
void NavMeshSource::OnDisable() { World::Get().GetSystem<NavigationSystem>().MarkStale(); }

}  // namespace engine
