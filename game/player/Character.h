#pragma once
/// The root component of a playable character model. The character library refers to models
/// through templates whose root carries it; the walking figure builds its model from one of them.
/// It holds the model's authored settings; the model's behaviour (shadows, animation, legs)
/// builds on it.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace tromble {

class Character : public engine::Component {
public:
    /// Largest sideways lean while walking, degrees.
    float m_stepTilt = 7.0f;
    /// The character's display name.
    std::string m_name;

    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<Character>& type);
};

}  // namespace tromble
