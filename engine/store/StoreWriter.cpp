/*
 * Moves store changes from the calling thread to a worker that does the file access. Submit merges
 * changes into m_waiting under the mutex and wakes Run, which takes them out, drops the lock and
 * commits them; Wait sleeps on m_idle until nothing is waiting or being written. m_mutex guards
 * the batches, flags and outcome, while the file is used without it.
 */
#include "engine/store/StoreWriter.h"

#include <utility>

namespace engine {

StoreWriter::StoreWriter(StoreFile& file) : m_file(file) {
    // Read before the thread starts, so neither the file nor m_outcome needs the lock yet.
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
    if (changes.Empty()) return;
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.Merge(std::move(changes));
    }
    m_wake.notify_one();
}

void StoreWriter::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.Empty() && !m_busy; });
}

StoreWriter::Outcome StoreWriter::LastOutcome() const {
    const std::lock_guard lock(m_mutex);
    return m_outcome;
}

void StoreWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.Empty(); });
        // m_stopping alone does not end the loop, so changes still waiting at destruction get a
        // try first.
        if (m_waiting.Empty()) break;  // stopping with nothing left to write
        // A refused batch goes first, the new changes over it.
        StoreChanges batch = std::move(m_failed);
        m_failed = {};
        batch.Merge(std::move(m_waiting));
        m_waiting = {};
        // Set before the lock is released: m_waiting is already empty here, so without it Wait
        // would return during the write.
        m_busy = true;
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
    m_idle.notify_all();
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
