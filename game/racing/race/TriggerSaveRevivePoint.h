#pragma once
/// A revive-point trigger on a race track: when the player's car (a collider tagged "Player")
/// enters it, `m_revivePoint` becomes the place the car is put back on when it respawns.
/// Content: {"type": "TriggerSaveRevivePoint", "m_revivePoint": "@spawn"} beside a trigger collider.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace tromble {

class TriggerSaveRevivePoint : public engine::Component {
public:
    engine::Ref<engine::Transform> m_revivePoint;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<TriggerSaveRevivePoint>& type);
};

}  // namespace tromble
