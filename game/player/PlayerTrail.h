#pragma once
/// A trail effect that follows the player: when it starts (and a player exists) it gets a
/// follower that trails the player 1 unit above its feet, also after death and vertically, and
/// leaves its parent.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class PlayerTrail : public engine::Component {
public:
    static constexpr float kFollowSpeed = 15.0f;
    static constexpr float kHeight = 1.0f;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<PlayerTrail>& type);
};

}  // namespace tromble
