#pragma once
/// An object that is present in about half of the level loads: when it starts it hides its
/// object when a uniform random integer 0 or 1 comes out 0.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class OptionalObject : public engine::Component {
public:
    void Start() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tromble
