/*
 * Finds the state of an object's default clip through its player and moves that state's time once,
 * at start.
 */
#include "game/level/SetAnimationStartTime.h"

#include "engine/core/Log.h"

namespace tromble {

void SetAnimationStartTime::Reflect(engine::TypeBuilder<SetAnimationStartTime>& type) {
    type.Field("m_offset", &SetAnimationStartTime::m_offset);
}
TROMBLE_COMPONENT(SetAnimationStartTime);

engine::ClipState* SetAnimationStartTime::DefaultClipState(engine::Animation* player, const std::string& owner) {
    // The player and its clip are tested before the clip's name is read, so either may be null.
    engine::ClipState* state = player && player->clip ? player->State(player->clip->Name()) : nullptr;
    if (!state)
        engine::Log::Warning("Object '" + owner + "' has no animation with a default clip to set the start time of");
    return state;
}

void SetAnimationStartTime::Start() {
    m_anim = engine::Ref<engine::Animation>(GetComponent<engine::Animation>());
    // A 4 s clip with offset 0.25 starts at 1 s; without a state nothing is set.
    if (engine::ClipState* state = DefaultClipState(m_anim.Get(), name())) state->SetTime(state->Length() * m_offset);
}

}  // namespace tromble
