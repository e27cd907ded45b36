#pragma once
/// On revive, winds the default clip of the animation player on this object back by a share
/// of its length (never before its start); with the default 100 % the clip restarts.
#include "engine/anim/Animation.h"
#include "engine/core/Event.h"

namespace tromble {

class RewindAnimationOnRevive : public engine::Component {
public:
    /// Percent of the clip's length to wind back.
    float m_rewindByPercent = 100.0f;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void OnRevive();

    static void Reflect(engine::TypeBuilder<RewindAnimationOnRevive>& type);

private:
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
