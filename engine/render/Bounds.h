#pragma once
/// An axis-aligned box in world units: what a renderer covers.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  ///< half the size along each axis

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    /// True when `point` lies inside or on the box.
    bool Contains(const Vec3& point) const;
    /// Grows the box to include `point`.
    void Encapsulate(const Vec3& point);
    /// The box around this box's eight corners after `matrix` (a local box placed in the world).
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
