#pragma once
/// A trigger volume off the track: the player's car that enters it (a collider tagged
/// "Player") is put back on its last revive point.
/// Content: {"type": "RacingDeathTrigger"} beside a trigger collider.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class RacingDeathTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<RacingDeathTrigger>&) {}
};

}  // namespace tromble
