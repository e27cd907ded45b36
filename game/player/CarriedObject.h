#pragma once
/// What the walking figure carries (a level prop): the figure ends the carry through this when
/// its carrying stops, without knowing the prop's type.
#include "engine/core/Component.h"

namespace tromble {

class CarriedObject : public engine::Component {
public:
    /// The figure stopped carrying it.
    virtual void EndCarry() = 0;
};

}  // namespace tromble
