#pragma once
/// The level-end page's rewarded-video button: it shows "+150" (Constants::SCRewardedAdLevelEnd);
/// its press does nothing and the level-end page keeps it hidden.
/// Content: {"type": "RewardedAdButton", "m_text": "@label"}.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tromble {

class RewardedAdButton : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    void ViewAd() {}

    static void Reflect(engine::TypeBuilder<RewardedAdButton>& type);
};

}  // namespace tromble
