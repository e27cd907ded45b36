#pragma once
/// A text that shows the sugar-cube balance and follows every change of it while enabled.
/// Content: {"type": "ResourceIndicator", "m_text": "@amount"}.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace tromble {

class ResourceIndicator : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

    bool WantsUpdates() const override { return false; }
    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override { m_subscription.Reset(); }

    static void Reflect(engine::TypeBuilder<ResourceIndicator>& type);

private:
    void Refresh();
    engine::Subscription m_subscription;
};

}  // namespace tromble
