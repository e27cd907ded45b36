/*
 * Moves the default clip to a random time within its length once at start, so objects sharing a
 * clip need not play in step.
 */
#include "game/level/RandomAnimationStartTime.h"

#include "engine/core/Random.h"
#include "game/level/SetAnimationStartTime.h"

namespace tromble {

TROMBLE_COMPONENT(RandomAnimationStartTime);

void RandomAnimationStartTime::Start() {
    m_anim = engine::Ref<engine::Animation>(GetComponent<engine::Animation>());
    if (engine::ClipState* state = SetAnimationStartTime::DefaultClipState(m_anim.Get(), name()))
        state->SetTime(engine::Random::Range(0.0f, state->Length()));
}

}  // namespace tromble
