#pragma once
/// A thread of the process that reads the samples of clips ahead of their first playing, so that
/// a frame does not wait for a sound file: the clip loader queues every clip it makes while a real
/// sound device may play them. Clips are read in the order queued; a clip released meanwhile is
/// skipped. The thread starts with the first clip queued and ends with the process.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipPrefetcher {
public:
    static ClipPrefetcher& Shared();

    ClipPrefetcher() = default;
    ~ClipPrefetcher();
    ClipPrefetcher(const ClipPrefetcher&) = delete;
    ClipPrefetcher& operator=(const ClipPrefetcher&) = delete;

    void Queue(const std::shared_ptr<const AudioClip>& clip);
    /// Waits until every clip queued so far has been read.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::weak_ptr<const AudioClip>> m_queue;
    bool m_reading = false;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
