#pragma once
/// RGBA colour with components in [0, 1] (values outside are kept: HDR tints, fades).
#include "engine/core/Math.h"

namespace engine {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    Vec4 ToVec4() const { return Vec4(r, g, b, a); }
    static Color FromVec4(const Vec4& v) { return Color(v.x, v.y, v.z, v.w); }
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(const Color& a, const Color& b, float t) { return Color::FromVec4(Lerp(a.ToVec4(), b.ToVec4(), t)); }

}  // namespace engine
