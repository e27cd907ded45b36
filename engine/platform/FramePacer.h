#pragma once
/// Real frame time for a windowed run, and holding frames to a target rate whatever the
/// display's vsync does (refused, accepted but not waiting, a display far faster than the target).
///
/// Frames are given slots of 1/rate seconds, each slot ending one period after the previous
/// one, so a frame that ran a little late is made up by the next ones and the average rate
/// stays the target. After a long stall (more than a period behind) the slots start again
/// from now instead of racing to catch up.
#include <chrono>
#include <optional>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Start of a frame: the real seconds since the previous frame started (1/60 s for the
    /// first frame).
    double BeginFrame();
    /// Sleeps until the end of the current frame's slot at `framesPerSecond` (returns at once
    /// when the rate is <= 0 or the slot is over).
    void WaitForSlot(int framesPerSecond);

    /// The end of the slot after one that ended at `previousEnd`, when the frame is done at
    /// `now`: `previousEnd + period`, or `now` when that is more than a period ago.
    static Clock::time_point NextSlotEnd(Clock::time_point previousEnd, Clock::time_point now, Clock::duration period);

private:
    std::optional<Clock::time_point> m_frameStart;
    std::optional<Clock::time_point> m_slotEnd;
};

}  // namespace engine
