#pragma once
/// Class-wide multicast notification.
///
/// Listeners are called in subscription order over a snapshot taken when Invoke starts:
/// a listener added during an invocation is first called next time, and one removed during an
/// invocation is still called this time (its object is alive until the end of the frame).
/// Subscribe while enabled, drop the subscription in OnDisable; `Subscription` does it on reset
/// or destruction.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    class Subscription {
    public:
        Subscription() = default;
        Subscription(Event* event, int id) : m_event(event), m_id(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                m_event = std::exchange(other.m_event, nullptr);
                m_id = std::exchange(other.m_id, 0);
            }
            return *this;
        }
        ~Subscription() { Reset(); }
        void Reset() {
            if (m_event) m_event->Unsubscribe(m_id);
            m_event = nullptr;
            m_id = 0;
        }
        bool Active() const { return m_event != nullptr; }

    private:
        Event* m_event = nullptr;
        int m_id = 0;
    };

    /// Adds a listener; returns its id for Unsubscribe.
    int Subscribe(Listener listener) {
        auto next = std::make_shared<Entries>(*m_entries);
        const int id = m_nextId++;
        next->emplace_back(id, std::move(listener));
        m_entries = std::move(next);
        return id;
    }
    /// Adds a listener that is removed when the returned subscription goes away.
    [[nodiscard]] Subscription SubscribeScoped(Listener listener) {
        return Subscription(this, Subscribe(std::move(listener)));
    }
    void Unsubscribe(int id) {
        auto next = std::make_shared<Entries>(*m_entries);
        std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
        m_entries = std::move(next);
    }
    /// Replaces every listener by `listener` (or removes all when it is empty).
    void Set(Listener listener) {
        Clear();
        if (listener) Subscribe(std::move(listener));
    }
    void Clear() { m_entries = std::make_shared<Entries>(); }
    bool HasSubscribers() const { return !m_entries->empty(); }
    int SubscriberCount() const { return static_cast<int>(m_entries->size()); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = m_entries;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

private:
    using Entries = std::vector<std::pair<int, Listener>>;
    std::shared_ptr<Entries> m_entries = std::make_shared<Entries>();
    int m_nextId = 1;
};

}  // namespace engine
