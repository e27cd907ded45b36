#pragma once
/// The dash cooldown display of the in-game interface. It hides its content when it starts and
/// shows nothing afterwards (the cooldown is not displayed).
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace tromble {

class SpecialCooldownTimer : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<SpecialCooldownTimer>& type);
};

}  // namespace tromble
