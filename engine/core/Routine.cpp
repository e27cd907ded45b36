/*
 * Passes control between coroutines and the record the scheduler keeps for them. Awaiting a nested
 * routine makes it the record's current handle, and its end gives that place back to the parent,
 * so a resume reaches the innermost routine. Waits are handed to the World together with the
 * record.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& promise = self.promise();
    if (promise.continuation) {
        // A nested routine ended: the routine that awaited it continues at once.
        if (promise.record) promise.record->current = promise.continuation;
        return promise.continuation;
    }
    // No continuation means this is the root, so the whole record is finished; the no-op handle
    // returns control to the code that resumed it.
    if (promise.record) promise.record->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to learn its type. The exception stops here, so an awaiting parent continues
    // as if the nested routine had ended normally.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Each Routine owns its coroutine frame, so the one held so far is destroyed before the
        // new one is taken over.
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = m_handle.promise();
    // Child and parent share one record, so a wait inside the child suspends the whole chain.
    child.record = parent.promise().record;
    child.continuation = parent;
    if (child.record) child.record->current = m_handle;
    return m_handle;
}

bool RoutineHandle::IsRunning() const {
    auto record = m_record.lock();
    return record && !record->done && !record->stopped;
}

namespace detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> self) noexcept {
    RoutineRecord* record = self.promise().record;
    if (!record) return;
    record->current = self;
    World::Get().SuspendCurrent(*record, std::move(wait));
}
}  // namespace detail

namespace {
detail::WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0.0, std::function<bool()> condition = {}) {
    RoutineWait wait;
    wait.kind = kind;
    // Still the length of the wait here, not yet a target time.
    wait.until = seconds;
    wait.condition = std::move(condition);
    return detail::WaitAwaiter{std::move(wait)};
}
}  // namespace

detail::WaitAwaiter WaitForSeconds(float seconds) { return MakeWait(RoutineWait::Kind::ScaledSeconds, seconds); }
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return MakeWait(RoutineWait::Kind::RealSeconds, seconds); }
detail::WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter WaitForEndOfFrame() { return MakeWait(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return MakeWait(RoutineWait::Kind::Condition, 0.0, std::move(condition));
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    // Negated so that both polling waits can share the Condition kind.
    return MakeWait(RoutineWait::Kind::Condition, 0.0, [condition = std::move(condition)] { return !condition(); });
}

}  // namespace engine
