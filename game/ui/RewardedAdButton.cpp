/*
 * Writes the reward amount with a leading plus sign once on start, so the label follows the
 * constant and not a number typed into content.
 */
#include "game/ui/RewardedAdButton.h"

#include <string>

#include "game/core/Constants.h"

namespace tromble {

void RewardedAdButton::Reflect(engine::TypeBuilder<RewardedAdButton>& type) {
    type.Field("m_text", &RewardedAdButton::m_text);
    type.Operation("ViewAd", &RewardedAdButton::ViewAd);
}
TROMBLE_COMPONENT(RewardedAdButton);

void RewardedAdButton::Start() {
    if (m_text) m_text->text = "+" + std::to_string(Constants::SCRewardedAdLevelEnd);
}

}  // namespace tromble
