/*
 * Stores editable points and, when submitted, hands the pass a world-space copy of them with width
 * and colour. Bounds and drawing share WorldPositions, so both follow the same choice of space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"

namespace engine {

TROMBLE_COMPONENT(LineRenderer);

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    ReflectBase(type);
    type.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color);
}

// A negative count empties the list; shrinking keeps the leading points.
void LineRenderer::SetPositionCount(int count) { positions.resize(std::size_t(std::max(count, 0)), Vec3(0.0f)); }

bool LineRenderer::IndexValid(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error(std::string("LineRenderer on '") + name() + "': " + operation + " of point " + std::to_string(index) +
               ", but the line has " + std::to_string(positionCount()) + " points");
    return false;
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (IndexValid(index, "SetPosition")) positions[std::size_t(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return IndexValid(index, "GetPosition") ? positions[std::size_t(index)] : Vec3(0.0f);
}

// Local points are transformed anew on each call, so the result follows the object as it moves.
std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> world;
    world.reserve(positions.size());
    for (const Vec3& point : positions) world.push_back(transform().TransformPoint(point));
    return world;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vec3> points = WorldPositions();
    if (points.empty()) return Renderer::bounds();
    // Starts at the first point, not the origin, which would otherwise be drawn into the box.
    Bounds box{points.front(), Vec3(0.0f)};
    for (const Vec3& point : points) box.Encapsulate(point);
    // Extents are half sizes: a width of 0.1 adds 0.05 on every side.
    box.extents += Vec3(width * 0.5f);
    return box;
}

void LineRenderer::Submit(RenderResources&, CameraPass& pass) {
    // A single point has no segment to draw.
    if (positions.size() < 2) return;
    pass.lines.push_back({WorldPositions(), width, color * material.color});
}

}  // namespace engine
