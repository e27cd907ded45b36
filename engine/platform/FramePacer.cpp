/*
 * Measures the time between frame starts and sleeps to hold a target rate. BeginFrame comes first
 * in a frame, because its start time anchors the first slot; later slots chain from m_slotEnd.
 */
#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

double FramePacer::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const double seconds = m_frameStart ? std::chrono::duration<double>(now - *m_frameStart).count() : 1.0 / 60.0;
    m_frameStart = now;
    return seconds;
}

void FramePacer::WaitForSlot(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const Clock::time_point now = Clock::now();
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    // The first slot is measured from the first frame's start.
    m_slotEnd = NextSlotEnd(m_slotEnd.value_or(m_frameStart.value_or(now)), now, period);
    if (*m_slotEnd > now) std::this_thread::sleep_until(*m_slotEnd);
}

FramePacer::Clock::time_point FramePacer::NextSlotEnd(Clock::time_point previousEnd, Clock::time_point now,
                                                      Clock::duration period) {
    const Clock::time_point next = previousEnd + period;
    // With a 10 ms period and a previous end at 100 ms, now = 115 keeps 110 and skips the sleep,
    // while now = 121 restarts at 121.
    return next + period < now ? now : next;
}

}  // namespace engine
