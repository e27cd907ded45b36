/*
 * Describes the link to the mesh builder and, once attached, passes activation changes and
 * occupancy queries to the mesh by link id. Until then it works from its own fields.
 */
#include "engine/nav/OffMeshLink.h"

namespace engine {

void OffMeshLink::Reflect(TypeBuilder<OffMeshLink>& type) {
    type.Field("startTransform", &OffMeshLink::startTransform)
        .Field("endTransform", &OffMeshLink::endTransform)
        .Field("startPoint", &OffMeshLink::startPoint)
        .Field("endPoint", &OffMeshLink::endPoint)
        .Field("bidirectional", &OffMeshLink::bidirectional)
        .Field("radius", &OffMeshLink::radius)
        .Field("activated", &OffMeshLink::m_activated);
    type.Operation("SetActivated", &OffMeshLink::SetActivated);
}
TROMBLE_COMPONENT(OffMeshLink);

void OffMeshLink::SetActivated(bool activated) {
    m_activated = activated;
    // Without a mesh only the field changes, and Describe carries it into the next build.
    if (m_mesh) m_mesh->SetLinkActivated(m_linkId, activated);
}

bool OffMeshLink::occupied() const { return m_mesh && m_mesh->IsLinkOccupied(m_linkId); }

Vec3 OffMeshLink::StartPosition() const {
    // Each end is chosen separately, so one may follow a transform while the other uses its local
    // point.
    return startTransform ? startTransform->position() : transform().TransformPoint(startPoint);
}

Vec3 OffMeshLink::EndPosition() const {
    return endTransform ? endTransform->position() : transform().TransformPoint(endPoint);
}

OffMeshLinkDesc OffMeshLink::Describe() const {
    // Filled by position, so this order must match the members of OffMeshLinkDesc.
    return {StartPosition(), EndPosition(), radius, bidirectional, m_activated};
}

void OffMeshLink::Attach(NavMesh* mesh, int linkId) {
    m_mesh = mesh;
    m_linkId = linkId;
}

}  // namespace engine
