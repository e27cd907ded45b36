#pragma once
/// Small value types shared by every part of the renderer: colours, rectangles, resource ids.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

using IVec2 = glm::ivec2;

/// Axis-aligned rectangle: `x`, `y` is the corner with the smallest coordinates. In screen
/// pixels that is the top-left corner (screen +Y points down); in texture pixels likewise.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Empty() const { return width <= 0.0f || height <= 0.0f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
};

/// Integer rectangle in pixels (top-left origin).
struct RectI {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A mesh uploaded to a device. `None` (0) is never a valid mesh.
enum class MeshId : std::uint32_t { None = 0 };
/// A texture created on a device. `None` (0) means "no texture" (plain colour).
enum class TextureId : std::uint32_t { None = 0 };

}  // namespace engine
