#pragma once
/// Draws its object's line through moving points: at start the line gets one vertex per point,
/// and every frame the vertices are refreshed from the points' world positions.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace tromble {

class LineRendererThroughTransforms : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> m_points;
    /// Runtime: the line renderer on this object.
    engine::Ref<engine::LineRenderer> m_lineRenderer;
    /// Runtime: the vertex positions given to the line, world space.
    std::vector<engine::Vec3> m_vertexPositions;

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<LineRendererThroughTransforms>& type);

private:
    void RefreshVertices();
};

}  // namespace tromble
