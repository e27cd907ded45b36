#pragma once
/// Starts its object's default animation clip at a random point, so that copies of one prop do
/// not move in step: at start the default clip's time jumps to a uniform random time in
/// [0, clip length].
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"

namespace tromble {

class RandomAnimationStartTime : public engine::Component {
public:
    /// Runtime: the clip player on this object.
    engine::Ref<engine::Animation> m_anim;

    void Start() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tromble
