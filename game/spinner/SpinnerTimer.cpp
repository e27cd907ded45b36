/*
 * Counts down the seconds to the next free spin in one static value that all instances share. A
 * pause saves the value and a resume rebuilds it from that save, while Update takes off the frame
 * time and redraws the texts. ResetTimer and SetTimerToZero write the value and save it in one
 * step.
 */
#include "game/spinner/SpinnerTimer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/TimeFormat.h"
#include "game/core/TimeManager.h"

namespace tromble {

void SpinnerTimer::Reflect(engine::TypeBuilder<SpinnerTimer>& type) {
    type.Field("m_content", &SpinnerTimer::m_content)
        .Field("m_hours", &SpinnerTimer::m_hours)
        .Field("m_minutes", &SpinnerTimer::m_minutes)
        .Field("m_seconds", &SpinnerTimer::m_seconds);
}
TROMBLE_COMPONENT(SpinnerTimer);

void SpinnerTimer::Save() { engine::Store().SetFloat(m_keyID, TimeLeftForSpinInSeconds); }

// Starts from the saved value, not the running one: 14400 saved and 3600 s away give 10800. A
// negative result is kept and also means that a spin is due.
void SpinnerTimer::RestoreAfter(int secondsAway) {
    TimeLeftForSpinInSeconds = engine::Store().GetFloat(m_keyID, m_freeSpinCooldown) - static_cast<float>(secondsAway);
}

void SpinnerTimer::InitializeTime() {
    const TimeManager* clock = TimeManager::Instance();
    RestoreAfter(clock ? clock->SecondsSinceSuspend : 0);
}

void SpinnerTimer::SetTimerToZero() {
    TimeLeftForSpinInSeconds = 0.0f;
    Save();
}

void SpinnerTimer::ResetTimer() {
    TimeLeftForSpinInSeconds = m_freeSpinCooldown;
    Save();
}

void SpinnerTimer::SetEnabled(bool enabled) {
    if (m_content) m_content->SetActive(enabled);
}

void SpinnerTimer::OnEnable() {
    m_paused = TimeManager::OnApplicationPaused.Subscribe([] { Save(); });
    m_resumed = TimeManager::OnApplicationUnpaused.Subscribe([](int secondsAway) { RestoreAfter(secondsAway); });
}

void SpinnerTimer::OnDisable() {
    m_paused.Reset();
    m_resumed.Reset();
}

// The value is shared, so two active components would make it fall twice as fast.
void SpinnerTimer::Update() {
    TimeLeftForSpinInSeconds -= engine::Time::DeltaTime();
    Show();
}

// At 0.4 s the texts are already built from 0, while FreeSpinActive() stays false until the value
// itself reaches 0.
void SpinnerTimer::Show() {
    // Whole seconds, cut toward zero; a spin that is due shows zeros.
    const float whole = std::max(0.0f, std::trunc(TimeLeftForSpinInSeconds));
    if (m_hours) m_hours->text = TimeFormat::GetTimeAsString(whole, TimeFormat::Type::Hours);
    if (m_minutes) m_minutes->text = " " + TimeFormat::GetTimeAsString(whole, TimeFormat::Type::Minutes);
    if (m_seconds) m_seconds->text = " " + TimeFormat::GetTimeAsString(whole, TimeFormat::Type::Seconds);
}

}  // namespace tromble
