/*
 * Eases an object's rotation towards its target by blending from the current rotation on each
 * update, so the step shrinks as the gap closes. `Update` waits for both the flag set by
 * `Initialize` and a target.
 */
#include "game/level/RotateTowardsTarget.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace tromble {

void RotateTowardsTarget::Reflect(engine::TypeBuilder<RotateTowardsTarget>& type) {
    type.Field("m_initializeOnStart", &RotateTowardsTarget::m_initializeOnStart)
        .Field("m_speed", &RotateTowardsTarget::m_speed)
        .Field("m_target", &RotateTowardsTarget::m_target);
    type.Operation("Initialize", &RotateTowardsTarget::Initialize);
}
TROMBLE_COMPONENT(RotateTowardsTarget);

void RotateTowardsTarget::Start() {
    if (m_initializeOnStart) Initialize();
}

void RotateTowardsTarget::Update() {
    const engine::Transform* target = m_target.Get();
    if (!m_initialized || !target) return;
    // At speed 15 and a 0.02 s frame the blend factor is 0.3.
    transform().SetRotation(
        engine::Lerp(transform().rotation(), target->rotation(), m_speed * engine::Time::DeltaTime()));
}

}  // namespace tromble
