#pragma once
/// Which point of a text block sits at its anchor (the object's origin for 3D texts).
#include "engine/content/EnumTraits.h"
#include "engine/render/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline HorizontalAlign HorizontalOf(TextAnchor anchor) { return HorizontalAlign(int(anchor) % 3); }
inline VerticalAlign VerticalOf(TextAnchor anchor) { return VerticalAlign(int(anchor) / 3); }

}  // namespace engine

TROMBLE_ENUM(engine::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight);
