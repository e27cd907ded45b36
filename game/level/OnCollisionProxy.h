#pragma once
/// Hands the entries into its trigger volume and the collisions of its object to whoever
/// subscribes (a boss listens to its hammer), filtered by who touched it.
///
/// Rules:
/// - An entry is announced on `OnTrigger` and a beginning collision on `OnCollision` only while
///   somebody subscribes, and only when `ShouldTrigger(other object)`: `Any` always, `Player`
///   for objects tagged "Player", `IdentifierIndex` for a TriggerableObject with
///   `m_identifierIndex`.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"

namespace tromble {

class OnCollisionProxy : public engine::Component {
public:
    enum class TriggerType { Any = 0, Player = 1, IdentifierIndex = 2 };

    engine::Event<OnCollisionProxy, engine::Collider&> OnTrigger;
    engine::Event<OnCollisionProxy, const engine::Collision&> OnCollision;
    TriggerType m_triggerType = TriggerType::Any;
    int m_identifierIndex = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool WantsUpdates() const override { return false; }

    bool ShouldTrigger(const engine::GameObject& object) const;

    static void Reflect(engine::TypeBuilder<OnCollisionProxy>& type);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::OnCollisionProxy::TriggerType, Any, Player, IdentifierIndex);
