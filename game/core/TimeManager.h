#pragma once
/// Measures how long the app was suspended (also between runs: quitting counts as a suspension),
/// for the reward wheel's timer.
#include "engine/core/Event.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class TimeManager : public SingletonBehaviour<TimeManager> {
public:
    /// Whole seconds of the last measured suspension.
    int SecondsSinceSuspend = 0;

    inline static engine::Event<TimeManager> OnApplicationPaused;
    inline static engine::Event<TimeManager, int> OnApplicationUnpaused;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static void Reflect(engine::TypeBuilder<TimeManager>& type);

private:
    static constexpr const char* kSuspendTimeStampKey = "SuspendTimeStamp";
    static constexpr const char* kFirstLaunchKey = "IsFirstLaunchEver";
    /// Seconds from the stored suspension time to now; an empty or unreadable text counts as now.
    static int SecondsSinceStoredSuspend();
};

}  // namespace tromble
