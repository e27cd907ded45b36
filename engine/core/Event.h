#pragma once
/// Multicast notification that only its owner raises.
///
///     class GameManager : public engine::Component {
///     public:
///         inline static engine::Event<GameManager> OnRevive;   // raised by GameManager only
///     };
///     // a listener, kept as a member so it ends with its object:
///     m_revive = GameManager::OnRevive.Subscribe([this] { Rewind(); });
///
/// `Event<Owner, Args...>` lets anyone subscribe; `Invoke`, `Set` and `Clear` are private to
/// `Owner` (a friend). Code that only subscribes can take the event as an `EventSink<Args...>&`.
///
/// Listeners are called in subscription order over a snapshot taken when Invoke starts: a
/// listener added during an invocation is first called next time, and one removed during an
/// invocation is still called this time. A listener stays while its `Subscription` lives.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

namespace detail {
/// The listeners of one event. The list is replaced, never changed in place, so an invocation
/// keeps walking the list it started with.
template <class... Args>
class Listeners final : public ListenerSet {
public:
    using Listener = std::function<void(Args...)>;

    std::uint64_t Add(Listener listener) {
        auto next = std::make_shared<Entries>(*m_entries);
        const std::uint64_t key = m_nextKey++;
        next->emplace_back(key, std::move(listener));
        m_entries = std::move(next);
        return key;
    }
    void Remove(std::uint64_t key) override {
        auto next = std::make_shared<Entries>(*m_entries);
        std::erase_if(*next, [key](const auto& entry) { return entry.first == key; });
        m_entries = std::move(next);
    }
    bool Contains(std::uint64_t key) const override {
        for (const auto& entry : *m_entries)
            if (entry.first == key) return true;
        return false;
    }
    void Clear() { m_entries = std::make_shared<const Entries>(); }
    int Count() const { return static_cast<int>(m_entries->size()); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = m_entries;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

private:
    using Entries = std::vector<std::pair<std::uint64_t, Listener>>;
    std::shared_ptr<const Entries> m_entries = std::make_shared<const Entries>();
    std::uint64_t m_nextKey = 1;
};
}  // namespace detail

/// The subscribing side of an event.
template <class... Args>
class EventSink {
public:
    using Listener = std::function<void(Args...)>;

    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

    /// Adds a listener, called until the returned subscription goes away.
    Subscription Subscribe(Listener listener) {
        return Subscription(m_listeners, m_listeners->Add(std::move(listener)));
    }
    bool HasSubscribers() const { return m_listeners->Count() > 0; }
    int SubscriberCount() const { return m_listeners->Count(); }

protected:
    EventSink() = default;
    ~EventSink() = default;

    std::shared_ptr<detail::Listeners<Args...>> m_listeners = std::make_shared<detail::Listeners<Args...>>();
};

template <class Owner, class... Args>
class Event : public EventSink<Args...> {
public:
    using typename EventSink<Args...>::Listener;
    Event() = default;

private:
    friend Owner;

    void Invoke(Args... args) const { this->m_listeners->Invoke(args...); }
    /// Replaces every listener by `listener` (or removes all when it is empty); the owner's own
    /// listener needs no subscription.
    void Set(Listener listener) {
        Clear();
        if (listener) this->m_listeners->Add(std::move(listener));
    }
    /// Removes every listener; their subscriptions become inactive no-ops.
    void Clear() { this->m_listeners->Clear(); }
};

}  // namespace engine
