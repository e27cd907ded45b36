#pragma once
/// A component whose colour clips may animate ("material.color.r" ...): renderers, UI images
/// and texts implement it.
#include "engine/core/Color.h"

namespace engine {

class AnimatedColor {
public:
    virtual ~AnimatedColor() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
};

}  // namespace engine
