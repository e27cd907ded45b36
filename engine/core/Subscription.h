#pragma once
/// A listener's hold on an event (see Event.h): the listener stays subscribed while the
/// subscription lives, and is removed when it is reset, reassigned or destroyed. Keep it as a
/// member of the object whose code the listener runs, so the listener ends with that object;
/// nothing else needs to be remembered. The subscription only weakly refers to its event, so it
/// may outlive the event safely.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
/// What a subscription removes its listener from.
class ListenerSet {
public:
    virtual ~ListenerSet() = default;
    virtual void Remove(std::uint64_t key) = 0;
    virtual bool Contains(std::uint64_t key) const = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerSet> set, std::uint64_t key) : m_set(std::move(set)), m_key(key) {}
    Subscription(Subscription&& other) noexcept
        : m_set(std::exchange(other.m_set, {})), m_key(std::exchange(other.m_key, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_set = std::exchange(other.m_set, {});
            m_key = std::exchange(other.m_key, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Removes the listener (nothing when it is already gone or the event no longer exists).
    void Reset() {
        if (const std::shared_ptr<detail::ListenerSet> set = m_set.lock()) set->Remove(m_key);
        m_set.reset();
        m_key = 0;
    }
    /// Whether this holds a listener that its event still calls.
    bool Active() const {
        const std::shared_ptr<detail::ListenerSet> set = m_set.lock();
        return set && set->Contains(m_key);
    }

private:
    std::weak_ptr<detail::ListenerSet> m_set;
    std::uint64_t m_key = 0;
};

}  // namespace engine
