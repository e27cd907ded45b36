#pragma once
/// Frame timing of the current World. All values in seconds.
/// `DeltaTime` is scaled game time (0 while the time scale is 0); inside FixedUpdate it returns
/// the fixed step. The frame delta is capped at `MaximumDeltaTime` before scaling, and at most
/// `MaxFixedStepsPerFrame` fixed steps run per frame (the rest of the backlog is dropped).
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;  // scaled seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;  // `time` when the active scene was loaded
    double fixedAccumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 1.0f / 60.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 16;
    bool inFixedStep = false;
    std::uint64_t frameCount = 0;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double TimeSinceStart();
    static double UnscaledTime();
    static double FixedTime();
    static float TimeSinceLevelLoad();
    static float TimeScale();
    /// Global time scale (0 pauses scaled time, fixed steps and scaled waits). Negative is refused.
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static bool InFixedTimeStep();
};

}  // namespace engine
