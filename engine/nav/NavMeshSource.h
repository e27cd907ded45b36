#pragma once
/// Base of the components whose settings go into the scene's navigation mesh (walkables,
/// obstacles, off-mesh links): enabling or disabling one, or destroying it, makes the mesh
/// stale, so it is rebuilt at the next frame once it has been built.
#include "engine/core/Component.h"

namespace engine {

class NavMeshSource : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
