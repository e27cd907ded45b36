#pragma once
/// A trigger volume where the player may not save a revive point: while a collider tagged
/// "Player" enters or stays in it, the player's `IsInHazardZone` is set; when such a collider
/// leaves, it is cleared (trigger events clear it too when they fire).
#include "engine/content/TypeRegistry.h"

namespace tromble {

class HazardZone : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

private:
    static void Mark(const engine::Collider& other, bool inZone);
};

}  // namespace tromble
