/*
 * Runs one worker thread over a queue of weak clip references. The mutex guards the queue and both
 * flags; one condition wakes the worker, the other tells waiters it has run dry.
 */
#include "engine/audio/ClipPrefetcher.h"

#include "engine/core/ThreadPriority.h"

namespace engine {

ClipPrefetcher& ClipPrefetcher::Shared() {
    static ClipPrefetcher prefetcher;
    return prefetcher;
}

ClipPrefetcher::~ClipPrefetcher() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. Clips still queued are left unread.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void ClipPrefetcher::Queue(const std::shared_ptr<const AudioClip>& clip) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(clip);
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

void ClipPrefetcher::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_reading; });
}

void ClipPrefetcher::Run() {
    RunCurrentThreadInBackground();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        const std::shared_ptr<const AudioClip> clip = m_queue.front().lock();
        m_queue.pop_front();
        // Raised before unlocking, so WaitUntilIdle does not take an empty queue for finished work
        // while the last clip is being read.
        m_reading = true;
        lock.unlock();
        if (clip) clip->Preload();
        lock.lock();
        m_reading = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

}  // namespace engine
