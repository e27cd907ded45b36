/*
 * Start finds the line renderer and fills it once, so the line is right before the first Update;
 * from then on Update pushes fresh positions through the same RefreshVertices. Without a renderer,
 * both do nothing further.
 */
#include "game/level/LineRendererThroughTransforms.h"

#include "engine/core/Log.h"

namespace tromble {

void LineRendererThroughTransforms::Reflect(engine::TypeBuilder<LineRendererThroughTransforms>& type) {
    type.Field("m_points", &LineRendererThroughTransforms::m_points);
}
TROMBLE_COMPONENT(LineRendererThroughTransforms);

void LineRendererThroughTransforms::Start() {
    m_lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (!m_lineRenderer) {
        engine::Log::Warning("LineRendererThroughTransforms on '" + name() + "' has no line renderer");
        return;
    }
    // The vertices are world positions; in local space the object's own transform would be applied
    // to them again.
    m_lineRenderer->useWorldSpace = true;
    RefreshVertices();
}

void LineRendererThroughTransforms::Update() {
    if (m_lineRenderer) RefreshVertices();
}

// Resizing fills only new slots, so a point missing from the outset sits at this object's
// position.
void LineRendererThroughTransforms::RefreshVertices() {
    // A point that is gone keeps its last position, so the line keeps its shape.
    m_vertexPositions.resize(m_points.size(), transform().position());
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (const engine::Transform* point = m_points[i].Get()) m_vertexPositions[i] = point->position();
    m_lineRenderer->SetPositions(m_vertexPositions);
}

}  // namespace tromble
