#pragma once
/// Internal constants and helpers shared by the navigation mesh and the crowd (not a public
/// header).
#include "engine/core/Math.h"

namespace engine::nav {

/// Polygon flag a path search requires; a deactivated off-mesh link loses it.
inline constexpr unsigned short kWalkableFlag = 0x01;
/// Area ids: ground polygons and off-mesh links (both cost 1 per unit).
inline constexpr unsigned char kGroundArea = 0;
inline constexpr unsigned char kLinkArea = 1;

/// A Detour position (three floats) as a vector.
inline Vec3 ToVec3(const float* p) { return Vec3(p[0], p[1], p[2]); }

}  // namespace engine::nav
