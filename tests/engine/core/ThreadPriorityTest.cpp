/*
 * Switches a helper thread to background scheduling and checks from both sides that the helper
 * changed while the calling thread did not.
 */
#include "engine/core/ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(ThreadPriorityTest, ABackgroundThreadIsABatchThreadAtTheLowestNiceAndOthersKeepTheirs) {
    int policy = -1;
    int nice = 0;
    bool moved = false;
    std::thread helper([&] {
        moved = engine::RunCurrentThreadInBackground();
        // Read inside the helper, because policy and nice belong to the running thread; 0 means
        // the caller.
        policy = sched_getscheduler(0);
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    });
    helper.join();
    EXPECT_TRUE(moved);
    EXPECT_EQ(policy, SCHED_BATCH);
    EXPECT_EQ(nice, 19);
    // Per thread: the calling thread of the test is untouched.
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), 0);
}

}  // namespace
