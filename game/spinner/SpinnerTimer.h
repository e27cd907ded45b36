#pragma once
/// The free-spin countdown of the reward wheel: four hours between free spins, kept through app
/// pauses and restarts under the saved key "SpinnerTimeLeft" (seconds, float, 14400 when never
/// saved, so a fresh install waits four hours for its first free spin).
///
/// The remaining time is class-wide: the start-up computes it once (InitializeTime), the
/// component on the spinner page counts it down every frame and shows it, saves it when the app
/// is paused and takes off the time away when it resumes; a spin restarts it (ResetTimer).
/// Content: {"type": "SpinnerTimer", "m_content": "@timer", "m_hours": "@h", "m_minutes": "@m",
///           "m_seconds": "@s"}.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

namespace tromble {

class SpinnerTimer : public engine::Component {
public:
    /// Seconds between free spins.
    inline static float m_freeSpinCooldown = 14400.0f;
    /// Saved key of the remaining time.
    inline static const std::string m_keyID = "SpinnerTimeLeft";
    /// Seconds until the next free spin; 0 or less means a free spin is available.
    inline static float TimeLeftForSpinInSeconds = 14400.0f;

    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Text> m_hours;
    engine::Ref<engine::Text> m_minutes;
    engine::Ref<engine::Text> m_seconds;

    /// Remaining time := saved value − the seconds the app was away (once, at start-up).
    static void InitializeTime();
    static bool FreeSpinActive() { return TimeLeftForSpinInSeconds <= 0.0f; }
    /// Remaining time := 0, saved at once.
    static void SetTimerToZero();
    /// Remaining time := four hours, saved at once.
    void ResetTimer();
    /// Shows or hides the timer display.
    void SetEnabled(bool enabled);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<SpinnerTimer>& type);

private:
    static void Save();
    /// Remaining time := saved value − `secondsAway`.
    static void RestoreAfter(int secondsAway);
    void Show();

    engine::Subscription m_paused;
    engine::Subscription m_resumed;
};

}  // namespace tromble
