/*
 * While enabled, listens for the game manager's revive event and sets the clip's time back; the
 * same handler is also registered as an operation.
 */
#include "game/player/RewindAnimationOnRevive.h"

#include <algorithm>

#include "game/core/GameManager.h"

namespace tromble {

void RewindAnimationOnRevive::OnEnable() {
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { OnRevive(); });
}

// The callback captures this object, so the subscription must not outlive it.
void RewindAnimationOnRevive::OnDisable() { m_reviveSubscription.Reset(); }

void RewindAnimationOnRevive::OnRevive() {
    engine::Animation* player = GetComponent<engine::Animation>();
    if (!player || !player->clip) return;
    engine::ClipState* state = player->State(player->clip->Name());
    if (!state) return;
    const float rewind = player->clip->Length() * m_rewindByPercent / 100.0f;
    // With 50 %, a 4 s clip at 3 s goes to 1 s; at 1 s the result would be -1, so it stops at 0.
    state->SetTime(std::max(0.0f, state->Time() - rewind));
}

void RewindAnimationOnRevive::Reflect(engine::TypeBuilder<RewindAnimationOnRevive>& type) {
    type.Field("m_rewindByPercent", &RewindAnimationOnRevive::m_rewindByPercent);
    type.Operation("OnRevive", &RewindAnimationOnRevive::OnRevive);
}
TROMBLE_COMPONENT(RewindAnimationOnRevive);

}  // namespace tromble
