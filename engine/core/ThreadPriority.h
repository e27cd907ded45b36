#pragma once
/// Background priority for helper threads that only read ahead (the sound prefetcher): such a
/// thread is a batch thread of the lowest weight (Linux SCHED_BATCH at nice 19). Waking up, it
/// never preempts the running game thread, so its work waits until the game thread sleeps
/// between frames; yet it still gets a small fair share when every core is busy. (The idle class,
/// SCHED_IDLE, would starve it for seconds behind any busy thread.) The store's writer keeps the
/// normal priority: it must commit promptly, and a single core has no gap to wait for in a run
/// that never sleeps.

namespace engine {

/// Moves the calling thread to background priority. Returns false where the system refuses a
/// part of it (the thread then keeps that part of its priority).
bool RunCurrentThreadInBackground();

}  // namespace engine
