#pragma once
/// Marks an object other than the player that may set off trigger volumes (see TriggerEvent):
/// a trigger lists the identifiers it accepts. When the object starts, its collider becomes a
/// trigger (or solid) and its rigid body kinematic (or dynamic) as the two settings say.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace tromble {

class TriggerableObject : public engine::Component {
public:
    /// Matched against a trigger's `m_triggerableObjectIdentifiers`.
    int m_identifierIndex = 0;
    /// Applied to the object's collider when it starts.
    bool m_isTrigger = true;
    /// Applied to the object's rigid body when it starts.
    bool m_isKinematic = true;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// Whether `object` carries a TriggerableObject whose identifier is one of `identifiers`.
    static bool IsAccepted(const engine::GameObject& object, const std::vector<int>& identifiers);

    static void Reflect(engine::TypeBuilder<TriggerableObject>& type);
};

}  // namespace tromble
