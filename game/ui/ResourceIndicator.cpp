/*
 * Writes the balance into a text, once on start and enable and then on each change event until
 * disabling drops the subscription.
 */
#include "game/ui/ResourceIndicator.h"

#include "game/progress/ResourceManager.h"

namespace tromble {

void ResourceIndicator::Reflect(engine::TypeBuilder<ResourceIndicator>& type) {
    type.Field("m_text", &ResourceIndicator::m_text);
}
TROMBLE_COMPONENT(ResourceIndicator);

void ResourceIndicator::OnEnable() {
    // Catches up on changes missed while disabled.
    Refresh();
    m_subscription = ResourceManager::OnSCAmountChanged.Subscribe([this] { Refresh(); });
}

void ResourceIndicator::Refresh() {
    if (m_text) m_text->text = std::to_string(ResourceManager::CurrentSCAmount());
}

}  // namespace tromble
