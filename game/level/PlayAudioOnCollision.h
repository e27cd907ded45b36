#pragma once
/// Sounds once: at its first collision it plays the catalogue clip Audio_Star_Collected_1 at its
/// position and removes itself.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class PlayAudioOnCollision : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace tromble
