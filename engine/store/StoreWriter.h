#pragma once
/// Commits the key-value store's changes to its file on a thread of its own, so that a full disk
/// sync never holds up a frame. The game thread hands over a batch (a frame's changes) and goes
/// on; the writer commits each batch as one transaction. A batch handed over while the previous
/// one is still being written is merged with any other waiting changes and committed next, so at
/// most one commit is under way and none waits longer than the one before it.
///
/// A batch the file refuses (read-only or full disk) is kept and tried again, merged with the
/// next batch, when that one is handed over; Failing() stays true meanwhile. Only the writer
/// thread touches the file once the writer exists. The writer never logs: the store reads the
/// outcome on the game thread (Outcome()) and logs there.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/store/StoreFile.h"

namespace engine {

class StoreWriter {
public:
    /// `file` must outlive the writer.
    explicit StoreWriter(StoreFile& file);
    /// Commits everything handed over, then ends the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    /// Hands `changes` over and returns at once; they are committed after every earlier batch.
    void Submit(StoreChanges changes);
    /// Returns once every batch handed over so far has been tried.
    void Wait();

    struct Outcome {
        bool failing = false;     // the last try failed: changes are held in memory
        std::string error;        // why, when failing
        bool writable = false;    // the file is open for writing
        std::uint64_t tries = 0;  // batches tried so far
    };
    Outcome LastOutcome() const;

private:
    void Run();
    void WriteBatch(StoreChanges& batch);

    StoreFile& m_file;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    StoreChanges m_waiting;  // handed over, not yet taken by the thread
    StoreChanges m_failed;   // refused by the file, tried again with the next batch
    bool m_busy = false;
    bool m_stopping = false;
    Outcome m_outcome;
    std::thread m_thread;  // last: starts once every other member is ready
};

}  // namespace engine
