#pragma once
/// sRGB, the space colours are authored and shown in, and linear light, the space the device
/// lights and blends in.
#include "engine/render/RenderTypes.h"

namespace engine {

/// One sRGB channel value (0..1) as linear light.
float SrgbToLinear(float value);
/// One linear-light channel value (0..1) as sRGB.
float LinearToSrgb(float value);
/// The colour's red, green and blue in linear light; alpha is kept.
Color SrgbToLinear(const Color& color);

}  // namespace engine
