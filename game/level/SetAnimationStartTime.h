#pragma once
/// Starts its object's default animation clip at a fixed fraction of its length: at start the
/// default clip's time becomes clip length × `m_offset`.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"

namespace tromble {

class SetAnimationStartTime : public engine::Component {
public:
    /// Start point as a fraction of the clip length.
    float m_offset = 0.0f;
    /// Runtime: the clip player on this object.
    engine::Ref<engine::Animation> m_anim;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// The state of `player`'s default clip; null (with a warning naming `owner`) when there is no
    /// player or it has no default clip.
    static engine::ClipState* DefaultClipState(engine::Animation* player, const std::string& owner);

    static void Reflect(engine::TypeBuilder<SetAnimationStartTime>& type);
};

}  // namespace tromble
