#pragma once
/// A content-bound event list: an ordered list of calls (target object, component type,
/// public operation, optional fixed argument) authored in scene data, plus listeners added by
/// code. Invoke() runs the authored calls in order, then the code listeners, synchronously.
///
/// JSON: [{"target": "@door", "component": "Animation", "op": "Play", "arg": "Open"}, ...]
/// The component "GameObject" gives the built-in operation SetActive(bool).
#include <functional>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace engine {

struct EventCall {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    EventArgument argument;
};

class EventList {
public:
    void Invoke() const;
    /// Adds a listener called after the authored calls.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { m_listeners.clear(); }
    void AddCall(EventCall call) { m_calls.push_back(std::move(call)); }
    const std::vector<EventCall>& Calls() const { return m_calls; }
    bool Empty() const { return m_calls.empty() && m_listeners.empty(); }

private:
    std::vector<EventCall> m_calls;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_nextId = 1;
};

template <>
struct FieldCodec<EventList> {
    static bool Read(const Json& value, EventList& out, ReadContext& context);
};

}  // namespace engine
