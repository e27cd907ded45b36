#pragma once
/// Destroys its whole object when the player is revived (things a death left behind).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"

namespace tromble {

class DestroyOnRevive : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Destroys this object (at the end of the frame).
    void Destroy();

    static void Reflect(engine::TypeBuilder<DestroyOnRevive>& type);

private:
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
