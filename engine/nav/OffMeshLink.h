#pragma once
/// A jump, drop or ladder joining two places of the navigation mesh that no walkable surface
/// joins. Agents plan through it and cross it in a straight line.
///
/// Rules:
/// - The ends are `startTransform` and `endTransform` when set, else `startPoint` and
///   `endPoint` in the link's own local space. They are read when the mesh is built; moving
///   them later does not move the link.
/// - `activated` false: path searches ignore the link; an agent already on it finishes.
///   It takes effect at once, built mesh or not.
/// - `occupied()`: an agent is crossing the link right now.
/// - Only active, enabled links are in the mesh; adding or removing one rebuilds it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"

namespace engine {

class OffMeshLink : public NavMeshSource {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    Vec3 startPoint{0.0f};
    Vec3 endPoint{0.0f, 0.0f, 1.0f};
    /// False: agents cross only from start to end.
    bool bidirectional = true;
    /// How far from the mesh each end may lie and still connect, in world units.
    float radius = 0.5f;

    bool activated() const { return m_activated; }
    void SetActivated(bool activated);
    /// An agent is crossing the link. False while the link is not in a built mesh.
    bool occupied() const;

    /// World positions of the ends (see the rules).
    Vec3 StartPosition() const;
    Vec3 EndPosition() const;
    /// The link as the mesh builder takes it.
    OffMeshLinkDesc Describe() const;

    /// The mesh the link was built into and its id there; called by NavigationSystem.
    void Attach(NavMesh* mesh, int linkId);
    /// Id in the current mesh, -1 when not in one.
    int LinkId() const { return m_mesh ? m_linkId : -1; }

    static void Reflect(TypeBuilder<OffMeshLink>& type);

private:
    bool m_activated = true;
    NavMesh* m_mesh = nullptr;
    int m_linkId = -1;
};

}  // namespace engine
