#pragma once
/// Resumable routines as C++20 coroutines, started on a component.
///
///     engine::Routine Blink(Light* light) {
///         light->Toggle();
///         co_await engine::WaitForSeconds(0.5f);   // scaled game time
///         light->Toggle();
///     }
///     StartCoroutine(Blink(light));
///
/// Rules (the World's scheduler enforces them):
/// - The first segment runs synchronously inside StartCoroutine.
/// - Routines resume after all Updates of a frame, before LateUpdate; end-of-frame waits
///   resume after rendering. Within a phase, routines resume in the order they were started.
/// - Every wait resumes in a later frame than the one it began in, even a zero wait.
/// - Scaled waits never finish while the time scale is 0; real-time waits do.
/// - A routine stops when its component's object is deactivated or destroyed, when its
///   component is destroyed, or when stopped by handle. A segment that is running when that
///   happens finishes; the routine is simply never resumed.
/// - `co_await OtherRoutine(...)` runs a nested routine inline and continues when it ends.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineRecord;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };
    Kind kind = Kind::None;
    double until = 0.0;               // target time for the two seconds kinds
    std::uint64_t sinceFrame = 0;     // frame in which the wait began
    std::function<bool()> condition;  // resume when it returns true
};

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Nested routine: runs inline inside the awaiting routine.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(m_handle); }

private:
    Handle m_handle;
};

/// Scheduling state of one started routine (the root and whatever nested routine runs now).
struct RoutineRecord {
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost routine to resume
    Component* owner = nullptr;
    std::weak_ptr<void> ownerAlive;  // the owner's lifetime token
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
    bool done = false;
    std::uint64_t order = 0;
};

/// A handle to stop a started routine. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : m_record(std::move(record)) {}
    /// True while the routine has neither ended nor been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return !m_record.expired(); }
    const std::weak_ptr<RoutineRecord>& Record() const { return m_record; }

private:
    std::weak_ptr<RoutineRecord> m_record;
};

namespace detail {
/// Suspends the calling routine with `wait`; implemented by the World's scheduler.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (never finishes while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits `seconds` of real (unscaled) time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Resumes after the next frame's updates.
detail::WaitAwaiter NextFrame();
/// Resumes after this frame's rendering (or the next frame's, when already past it).
detail::WaitAwaiter WaitForEndOfFrame();
/// Polls `condition` once a frame after the updates; resumes when it is true.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Polls `condition` once a frame after the updates; resumes when it is false.
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace engine
