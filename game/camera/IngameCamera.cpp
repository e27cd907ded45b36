/*
 * Keeps the engine camera on its object switched in step with this component, and runs at most one
 * shake at a time through a coroutine that shares the recorded rest position with Shake.
 */
#include "game/camera/IngameCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tromble {

TROMBLE_COMPONENT(IngameCamera);

void IngameCamera::Awake() {
    Camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (!Camera) engine::Log::Error("IngameCamera on '" + name() + "' has no camera on its object");
}

void IngameCamera::OnEnable() { SetCameraEnabled(true); }
void IngameCamera::OnDisable() { SetCameraEnabled(false); }

void IngameCamera::SetCameraEnabled(bool enabled) {
    if (engine::Camera* camera = Camera.Get()) camera->SetEnabled(enabled);
}

void IngameCamera::Shake(const CameraShakeValues& values) {
    // The routine divides by Time, so zero must not get through.
    if (values.Power <= 0.0f || values.Time <= 0.0f) return;
    if (m_shake.IsRunning()) {
        StopCoroutine(m_shake);
        // Must come before the position is recorded below, or a jittered position would become the
        // new rest.
        transform().SetLocalPosition(m_restPosition);
    }
    m_restPosition = transform().localPosition();
    m_shake = StartCoroutine(ShakeRoutine(values));
}

// The values are taken by copy because the routine outlives the call that started it.
engine::Routine IngameCamera::ShakeRoutine(CameraShakeValues values) {
    const engine::Vec3 rest = m_restPosition;
    float t = 0.0f;
    while (t <= 1.0f) {
        t += engine::Time::DeltaTime() / values.Time;
        const engine::Vec3 jitter(engine::Random::Range(-values.Power, values.Power),
                                  engine::Random::Range(-values.Power, values.Power),
                                  engine::Random::Range(-values.Power, values.Power));
        // t has already advanced here: with Power 0.5, Time 1 and frames of 0.25 s, the first
        // offset is at most 0.75 × 0.5 = 0.375 per axis.
        transform().SetLocalPosition(rest + (1.0f - t) * jitter);
        co_await engine::NextFrame();
    }
    transform().SetLocalPosition(rest);
}

}  // namespace tromble
