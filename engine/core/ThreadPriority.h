#pragma once
/// Background priority for helper threads (the store's writer, the sound prefetcher). Such a
/// thread is a batch thread of the lowest weight (Linux SCHED_BATCH at nice 19): waking up, it
/// never preempts the running game thread, so its work waits until the game thread sleeps
/// between frames, even on a device with a single free core; and it still gets a small fair share
/// when every core is busy, so a save is never held back for long. (The idle class, SCHED_IDLE,
/// would starve it for seconds behind any busy thread.)

namespace engine {

/// Moves the calling thread to background priority. Returns false where the system refuses a
/// part of it (the thread then keeps that part of its priority).
bool RunCurrentThreadInBackground();

}  // namespace engine
