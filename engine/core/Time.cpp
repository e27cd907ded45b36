/*
 * Reads and adjusts the timing values that the current World owns, keeping no copy. The two
 * setters log an out-of-range value and leave the old one in place.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
TimeState& State() { return World::Get().Time(); }
}  // namespace

float Time::DeltaTime() {
    const TimeState& t = State();
    // Code called from both kinds of update can use this one method: with the default step it gets
    // 0.02 inside a fixed step, however long the frame took.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return State().smoothDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0.0f) {
        Log::Error("Fixed step must be positive, got " + std::to_string(seconds));
        return;
    }
    State().fixedDeltaTime = seconds;
}
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::FixedTime() { return State().fixedTime; }
float Time::TimeSinceLevelLoad() {
    const TimeState& t = State();
    // Subtracted as doubles and narrowed last, so a short time since the load stays precise late
    // in a long run.
    return static_cast<float>(t.time - t.levelLoadTime);
}
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (scale < 0.0f) {
        Log::Error("Time scale cannot be negative, got " + std::to_string(scale));
        return;
    }
    State().timeScale = scale;
}
std::uint64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
