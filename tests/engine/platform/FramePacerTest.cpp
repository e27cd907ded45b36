// Frame slots: late frames are made up, long stalls restart the slots.
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, SlotsFollowEachOtherAndRestartAfterAStall) {
    using Clock = FramePacer::Clock;
    const Clock::time_point start{};
    const Clock::duration period = 16ms;
    struct Case {
        const char* what;
        Clock::duration doneAt;  // when the frame finished, after `start`
        Clock::duration slotEnd;
    };
    const Case cases[] = {
        {"early: wait for the slot", 3ms, 16ms},
        {"late within a period: no wait, and the next slot is kept", 20ms, 16ms},
        {"exactly a period late", 32ms, 16ms},
        {"stalled: start again from now", 50ms, 50ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FramePacer::NextSlotEnd(start, start + c.doneAt, period), start + c.slotEnd);
    }
}

}  // namespace
