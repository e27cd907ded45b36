#pragma once
/// A content-bound event list: an ordered list of calls (target object, component type,
/// public operation, optional fixed argument) authored in scene data, plus listeners added by
/// code. Invoke() runs the authored calls in order, then the code listeners (in subscription
/// order over a snapshot, as Event does), synchronously. A copy has the calls, not the listeners.
///
/// JSON: [{"target": "@door", "component": "Animation", "op": "Play", "arg": "Open"}, ...]
/// The component "GameObject" gives the built-in operation SetActive(bool).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"

namespace engine {

struct EventCall {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    EventArgument argument;
};

class EventList {
public:
    EventList() = default;
    EventList(const EventList& other) : m_calls(other.m_calls) {}
    EventList& operator=(const EventList& other) {
        m_calls = other.m_calls;
        m_listeners.reset();
        return *this;
    }
    EventList(EventList&&) noexcept = default;
    EventList& operator=(EventList&&) noexcept = default;

    void Invoke() const;
    /// Adds a listener called after the authored calls until the subscription goes away.
    [[nodiscard]] Subscription Subscribe(std::function<void()> listener) {
        if (!m_listeners) m_listeners = std::make_shared<detail::Listeners<>>();
        return Subscription(m_listeners, m_listeners->Add(std::move(listener)));
    }
    void AddCall(EventCall call) { m_calls.push_back(std::move(call)); }
    const std::vector<EventCall>& Calls() const { return m_calls; }
    bool Empty() const { return m_calls.empty() && (!m_listeners || m_listeners->Count() == 0); }

private:
    std::vector<EventCall> m_calls;
    std::shared_ptr<detail::Listeners<>> m_listeners;  // made by the first Subscribe
};

template <>
struct FieldCodec<EventList> {
    static bool Read(const Json& value, EventList& out, ReadContext& context);
};

}  // namespace engine
