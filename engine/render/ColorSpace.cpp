/*
 * Applies the piecewise sRGB transfer curve and its inverse, with a straight segment near black
 * and a power curve above it.
 */
#include "engine/render/ColorSpace.h"

#include <cmath>

namespace engine {

float SrgbToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

Color SrgbToLinear(const Color& color) {
    return {SrgbToLinear(color.r), SrgbToLinear(color.g), SrgbToLinear(color.b), color.a};
}

}  // namespace engine
