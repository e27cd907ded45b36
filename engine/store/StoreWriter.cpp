#include "engine/store/StoreWriter.h"

#include <utility>

#include "engine/core/ThreadPriority.h"

namespace engine {

StoreWriter::StoreWriter(StoreFile& file) : m_file(file) {
    m_outcome.writable = !file.IsReadOnly();
    m_thread = std::thread([this] { Run(); });
}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void StoreWriter::Submit(StoreChanges changes) {
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        m_handedOver = true;
        if (!changes.Empty()) {
            m_waiting.Merge(std::move(changes));
            wake = m_dozing;
        }
    }
    if (wake) m_wake.notify_one();
}

void StoreWriter::Wait() {
    std::unique_lock lock(m_mutex);
    if (!m_waiting.Empty()) {
        m_urgent = true;
        m_wake.notify_one();
    }
    m_idle.wait(lock, [this] { return m_waiting.Empty() && !m_busy; });
}

StoreWriter::Outcome StoreWriter::LastOutcome() const {
    const std::lock_guard lock(m_mutex);
    return m_outcome;
}

void StoreWriter::Run() {
    RunCurrentThreadInBackground();
    std::unique_lock lock(m_mutex);
    auto lastHandOver = std::chrono::steady_clock::now();
    for (;;) {
        AwaitWork(lock, lastHandOver);
        if (m_waiting.Empty()) break;  // stopping with nothing left to write
        // A refused batch goes first, the new changes over it.
        StoreChanges batch = std::move(m_failed);
        m_failed = {};
        batch.Merge(std::move(m_waiting));
        m_waiting = {};
        m_urgent = false;
        m_busy = true;
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    m_idle.notify_all();
}

// Returns, with the lock held, when there are changes to write or the writer is stopping: polls
// while frames hand over, and sleeps until woken once they have stopped for kDozeAfter.
void StoreWriter::AwaitWork(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point& lastHandOver) {
    while (m_waiting.Empty() && !m_stopping) {
        const auto now = std::chrono::steady_clock::now();
        if (m_handedOver) lastHandOver = now;
        m_handedOver = false;
        if (now - lastHandOver < kDozeAfter) {
            m_wake.wait_for(lock, kPollInterval, [this] { return m_stopping || m_urgent; });
        } else {
            m_dozing = true;
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.Empty(); });
            m_dozing = false;
        }
    }
}

// Runs on the writer thread without the lock: only this thread touches the file.
void StoreWriter::WriteBatch(StoreChanges& batch) {
    std::string error;
    const bool writable = !m_file.IsReadOnly() || m_file.ReopenWritable();
    const bool committed = writable && m_file.Commit(batch, error);
    if (!writable) error = "the file or its disk is read-only";
    const std::lock_guard lock(m_mutex);
    m_outcome.writable = writable;
    m_outcome.failing = !committed;
    m_outcome.error = committed ? std::string() : error;
    ++m_outcome.tries;
    if (!committed) m_failed = std::move(batch);
}

}  // namespace engine
