/*
 * Lowers the calling thread's scheduling in two independent steps, policy and nice value.
 */
#include "engine/core/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {

bool RunCurrentThreadInBackground() {
    const sched_param priority{};  // the time-sharing classes take priority 0
    const bool batch = pthread_setschedparam(pthread_self(), SCHED_BATCH, &priority) == 0;
    // Given a thread id, Linux renices that thread alone. This runs even if the policy change
    // failed.
    const bool niced = setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19) == 0;
    return batch && niced;
}

}  // namespace engine
