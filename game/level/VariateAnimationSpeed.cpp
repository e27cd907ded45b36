/*
 * Draws one random speed at start and hands it to SetSpeed, which writes it to the animation's
 * clip states; SetSpeed is also registered as an operation, so a later call replaces the drawn
 * value.
 */
#include "game/level/VariateAnimationSpeed.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tromble {

void VariateAnimationSpeed::Reflect(engine::TypeBuilder<VariateAnimationSpeed>& type) {
    type.Field("m_baseSpeed", &VariateAnimationSpeed::m_baseSpeed)
        .Field("m_variation", &VariateAnimationSpeed::m_variation);
    type.Operation("SetSpeed", &VariateAnimationSpeed::SetSpeed);
}
TROMBLE_COMPONENT(VariateAnimationSpeed);

void VariateAnimationSpeed::Start() {
    // One draw serves all clips. A base of 1.0 with a variation of 0.2 gives a speed from 0.8 to
    // 1.2; a variation larger than the base lets the range reach below zero.
    SetSpeed(engine::Random::Range(m_baseSpeed - m_variation, m_baseSpeed + m_variation));
}

void VariateAnimationSpeed::SetSpeed(float speed) {
    engine::Animation* player = GetComponent<engine::Animation>();
    if (!player) {
        engine::Log::Warning("VariateAnimationSpeed on '" + name() + "' has no animation to set the speed of");
        return;
    }
    // The player's states are its known clips (the default clip among them), by clip name.
    auto setSpeed = [player, speed](const std::shared_ptr<engine::AnimationClip>& clip) {
        if (!clip) return;
        if (engine::ClipState* state = player->State(clip->Name())) state->SetSpeed(speed);
    };
    for (const auto& clip : player->clips) setSpeed(clip);
    // A default clip that is also in the list just gets the same speed twice.
    setSpeed(player->clip);
}

}  // namespace tromble
