#pragma once
// Small triangle-soup builder for navigation tests: horizontal quads and solid boxes.
#include <vector>

#include "engine/core/Math.h"

namespace navtest {

struct Geometry {
    std::vector<engine::Vec3> vertices;
    std::vector<int> indices;

    /// Horizontal rectangle at height y, facing up (walkable).
    void AddFloor(float minX, float minZ, float maxX, float maxZ, float y = 0.0f) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({minX, y, minZ});
        vertices.push_back({minX, y, maxZ});
        vertices.push_back({maxX, y, maxZ});
        vertices.push_back({maxX, y, minZ});
        AddQuad(base, base + 1, base + 2, base + 3);
    }

    /// Closed box with outward faces; its sides are too steep to walk on.
    void AddBox(const engine::Vec3& min, const engine::Vec3& max) {
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 8; ++i) {
            vertices.push_back({(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z});
        }
        // Each face as two triangles, wound so Recast sees the top as facing up.
        const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& f : faces) {
            AddQuad(base + f[0], base + f[1], base + f[2], base + f[3]);
        }
    }

private:
    void AddQuad(int a, int b, int c, int d) {
        for (int index : {a, b, c, a, c, d}) {
            indices.push_back(index);
        }
    }
};

}  // namespace navtest
