#pragma once
/// Clips the UI below its object to its rectangle: children outside it neither draw nor take
/// pointer hits there (a scroll view's viewport).
#include "engine/content/TypeRegistry.h"

namespace engine {

class RectMask : public Component {
public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
