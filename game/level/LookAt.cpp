/*
 * Each Update blends the world rotation towards the target, then puts the locked axes back to the
 * local angles that Initialize stored. Initialize must therefore run before any turning, either
 * from Start or through the registered operation. Calling it again takes the present angles as the
 * new locked ones.
 */
#include "game/level/LookAt.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace tromble {

void LookAt::Reflect(engine::TypeBuilder<LookAt>& type) {
    type.Field("m_initializeOnStart", &LookAt::m_initializeOnStart)
        .Field("m_target", &LookAt::m_target)
        .Field("m_heightOffset", &LookAt::m_heightOffset)
        .Field("m_speed", &LookAt::m_speed)
        .Field("m_rotateXAxis", &LookAt::m_rotateXAxis)
        .Field("m_rotateYAxis", &LookAt::m_rotateYAxis)
        .Field("m_rotateZAxis", &LookAt::m_rotateZAxis);
    type.Operation("Initialize", &LookAt::Initialize).Operation("Stop", &LookAt::Stop);
}
TROMBLE_COMPONENT(LookAt);

void LookAt::Start() {
    if (m_initializeOnStart) Initialize();
}

void LookAt::Initialize() {
    m_startEuler = transform().localEulerAngles();
    m_initialized = true;
}

void LookAt::Update() {
    const engine::Transform* target = m_target.Get();
    if (!m_initialized || !target) return;
    const engine::Vec3 aim = target->position() + engine::Vectors::Up * m_heightOffset;
    const engine::Quat look = engine::LookRotation(aim - transform().position());
    // The fraction applies to the remaining turn: speed 5 at a 0.02 s frame covers 0.1 of it, so
    // the motion slows as it nears the target.
    transform().SetRotation(engine::Lerp(transform().rotation(), look, m_speed * engine::Time::DeltaTime()));

    engine::Vec3 euler = transform().localEulerAngles();
    if (!m_rotateXAxis) euler.x = m_startEuler.x;
    if (!m_rotateYAxis) euler.y = m_startEuler.y;
    if (!m_rotateZAxis) euler.z = m_startEuler.z;
    // With all axes free the blended rotation stands, without a round trip through Euler angles.
    if (!m_rotateXAxis || !m_rotateYAxis || !m_rotateZAxis) transform().SetLocalEulerAngles(euler);
}

}  // namespace tromble
