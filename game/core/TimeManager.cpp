/*
 * Measures how long the app was suspended. Pausing stores a UTC time stamp; resuming, or waking in
 * a new process, subtracts it from the current time. The result is kept in SecondsSinceSuspend,
 * and a resume also announces it.
 */
#include "game/core/TimeManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace tromble {

void TimeManager::Reflect(engine::TypeBuilder<TimeManager>& type) { ReflectSingleton(type); }
TROMBLE_COMPONENT(TimeManager);

int TimeManager::SecondsSinceStoredSuspend() {
    const std::string stored = engine::Store().GetString(kSuspendTimeStampKey);
    if (stored.empty()) return 0;
    const auto suspended = engine::Clock::Parse(stored);
    if (!suspended) {
        engine::Log::Warning("TimeManager: unreadable suspension time '" + stored + "', counting it as now");
        return 0;
    }
    return static_cast<int>((engine::Clock::UtcNow() - *suspended).count());
}

void TimeManager::Awake() {
    if (!RegisterSingleton()) return;
    // A fresh start only fills in the value; no event is raised.
    if (engine::Store().HasKey(kSuspendTimeStampKey)) SecondsSinceSuspend = SecondsSinceStoredSuspend();
}

void TimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        OnApplicationPaused.Invoke();
        engine::Store().SetString(kSuspendTimeStampKey, engine::Clock::Format(engine::Clock::UtcNow()));
        return;
    }
    // A missing key reads as 1, so the first resume ever just clears the flag and reports no
    // absence.
    if (engine::Store().GetInt(kFirstLaunchKey, 1) == 1) {
        engine::Store().SetInt(kFirstLaunchKey, 0);
        return;
    }
    SecondsSinceSuspend = SecondsSinceStoredSuspend();
    OnApplicationUnpaused.Invoke(SecondsSinceSuspend);
}

}  // namespace tromble
