#pragma once
/// Gives its object's animation a random playback speed at start, uniform in
/// [`m_baseSpeed` − `m_variation`, `m_baseSpeed` + `m_variation`].
#include "engine/content/TypeRegistry.h"

namespace tromble {

class VariateAnimationSpeed : public engine::Component {
public:
    float m_baseSpeed = 1.0f;
    float m_variation = 0.0f;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// Sets the speed of every clip state of the animation player on this object.
    void SetSpeed(float speed);

    static void Reflect(engine::TypeBuilder<VariateAnimationSpeed>& type);
};

}  // namespace tromble
