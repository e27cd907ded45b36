#pragma once
/// An on-screen log for developers (development runs only, see DebugAids): while enabled every
/// engine log line is appended to `m_text` after a line break (the text only grows);
/// `Toggle()` shows or hides `m_content`.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace tromble {

class DebugLogVisual : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Text> m_text;
    bool m_isActive = false;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Flips `m_isActive` and shows or hides `m_content` to match.
    void Toggle();

    static void Reflect(engine::TypeBuilder<DebugLogVisual>& type);

private:
    engine::Subscription m_logSubscription;
};

}  // namespace tromble
