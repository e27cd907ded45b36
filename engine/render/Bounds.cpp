#include "engine/render/Bounds.h"

namespace engine {

bool Bounds::Contains(const Vec3& point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

void Bounds::Encapsulate(const Vec3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The extents of a transformed box are the absolute linear part applied to the extents.
    const Vec3 c = Vec3(matrix * Vec4(center, 1.0f));
    Vec3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {c, e};
}

}  // namespace engine
