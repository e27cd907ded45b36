#pragma once
/// Linear RGBA colour, each channel 0 to 1 (values outside are kept: tints, fades). A glm
/// vector, so colours blend with the usual vector arithmetic and Lerp; `.r .g .b .a` name the
/// channels.
#include "engine/core/Math.h"

namespace engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

}  // namespace engine
