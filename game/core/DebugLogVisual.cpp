/*
 * Mirrors engine log messages into a UI text through a subscription held from OnEnable to
 * OnDisable, while Toggle switches the content object separately, so messages are collected even
 * when it is hidden.
 */
#include "game/core/DebugLogVisual.h"

#include "engine/core/Log.h"
#include "game/core/DebugAids.h"

namespace tromble {

void DebugLogVisual::Reflect(engine::TypeBuilder<DebugLogVisual>& type) {
    type.Field("m_content", &DebugLogVisual::m_content)
        .Field("m_text", &DebugLogVisual::m_text)
        .Field("m_isActive", &DebugLogVisual::m_isActive);
    type.Operation("Toggle", &DebugLogVisual::Toggle);
}
TROMBLE_COMPONENT(DebugLogVisual);

void DebugLogVisual::OnEnable() {
    if (!DebugAids::Active()) return;
    m_logSubscription = engine::Log::Subscribe([this](engine::LogLevel, const std::string& message) {
        if (engine::Text* text = m_text.Get()) text->text += "\n" + message;
    });
}

// The callback captures this component, so the subscription must not outlast it.
void DebugLogVisual::OnDisable() { m_logSubscription.Reset(); }

void DebugLogVisual::Toggle() {
    if (!DebugAids::Active()) return;
    // The flag flips even when there is no content object to show or hide.
    m_isActive = !m_isActive;
    if (engine::GameObject* content = m_content.Get()) content->SetActive(m_isActive);
}

}  // namespace tromble
