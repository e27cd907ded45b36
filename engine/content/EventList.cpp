/*
 * Reads event calls from JSON and carries them out. Reading checks each entry against the type
 * registry and uses the operation's declared argument kind to decide how "arg" is parsed. Invoking
 * looks up the target, component and operation again by name, because the scene may have changed
 * since, and a call that no longer fits logs a warning while the remaining calls still run.
 */
#include "engine/content/EventList.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

void InvokeCall(const EventCall& call) {
    GameObject* target = call.target.Get();
    if (!target) {
        Log::Warning("Event call " + call.component + "." + call.operation + ": its target no longer exists");
        return;
    }
    // "GameObject" names the object itself rather than a component, so it is handled before the
    // component lookup. The operation name is not examined here; the reader admits only SetActive.
    if (call.component == "GameObject") {
        target->SetActive(call.argument.boolValue);
        return;
    }
    Component* component = TypeRegistry::Instance().FindComponent(*target, call.component);
    if (!component) {
        Log::Warning("Event call on '" + target->name() + "': it has no " + call.component);
        return;
    }
    const TypeInfo* type = TypeRegistry::Instance().TypeOf(*component);
    const OperationInfo* operation = type ? type->FindOperation(call.operation) : nullptr;
    if (!operation) {
        Log::Warning("Event call on '" + target->name() + "': " + call.component + " has no operation " +
                     call.operation);
        return;
    }
    operation->invoke(*component, call.argument);
}

// Fills only the member that matches kind, which InvokeCall or the operation then reads. For None
// the JSON value is ignored.
bool ReadArgument(const Json& value, EventArgument::Kind kind, EventArgument& out, ReadContext& context) {
    out.kind = kind;
    switch (kind) {
        case EventArgument::Kind::None:
            return true;
        case EventArgument::Kind::Bool:
            return FieldCodec<bool>::Read(value, out.boolValue, context);
        case EventArgument::Kind::Int:
            // Enum arguments may be written by number only; names need the enum's type.
            return FieldCodec<int>::Read(value, out.intValue, context);
        case EventArgument::Kind::Float:
            return FieldCodec<float>::Read(value, out.floatValue, context);
        case EventArgument::Kind::String:
            return FieldCodec<std::string>::Read(value, out.stringValue, context);
        case EventArgument::Kind::Object:
            return FieldCodec<Ref<GameObject>>::Read(value, out.objectValue, context);
    }
    return false;
}

}  // namespace

void EventList::Invoke() const {
    for (const EventCall& call : m_calls) InvokeCall(call);
    if (m_listeners) m_listeners->Invoke();
}

// Only a non-array fails as a whole. A bad entry is reported and skipped, so the result is true
// even when some or all calls were dropped, and the kept ones stay in file order.
bool FieldCodec<EventList>::Read(const Json& value, EventList& out, ReadContext& context) {
    if (!value.is_array()) {
        context.Error("expected an event list (an array of calls), got " + codec::Describe(value));
        return false;
    }
    EventList list;
    for (const Json& entry : value) {
        // The const operator[] used below requires the key to exist, so all three are checked
        // first.
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("component") || !entry.contains("op")) {
            context.Error("an event call needs \"target\", \"component\" and \"op\"");
            continue;
        }
        EventCall call;
        // A null target reads successfully as an empty reference; the call is kept, and the
        // component check below runs only when there is an object.
        if (!FieldCodec<Ref<GameObject>>::Read(entry["target"], call.target, context)) continue;
        if (!FieldCodec<std::string>::Read(entry["component"], call.component, context)) continue;
        if (!FieldCodec<std::string>::Read(entry["op"], call.operation, context)) continue;
        EventArgument::Kind kind = EventArgument::Kind::None;
        if (call.component == "GameObject") {
            if (call.operation != "SetActive") {
                context.Error("GameObject has no operation " + call.operation + " (only SetActive)");
                continue;
            }
            kind = EventArgument::Kind::Bool;
        } else {
            const TypeInfo* type = TypeRegistry::Instance().Find(call.component);
            const OperationInfo* operation = type ? type->FindOperation(call.operation) : nullptr;
            if (!operation) {
                context.Error("unknown operation " + call.component + "." + call.operation);
                continue;
            }
            // Every component of the file exists before fields are read, so the target's can be checked.
            if (GameObject* target = call.target.Get();
                target && !TypeRegistry::Instance().FindComponent(*target, call.component)) {
                context.Error("event target '" + target->name() + "' has no " + call.component);
                continue;
            }
            kind = operation->argument;
        }
        // A missing "arg" and an explicit null become the same null value, which every kind but
        // None refuses, Object included.
        const Json argument = entry.contains("arg") ? entry["arg"] : Json();
        if (kind != EventArgument::Kind::None && argument.is_null()) {
            context.Error("operation " + call.component + "." + call.operation + " needs an \"arg\"");
            continue;
        }
        if (!ReadArgument(argument, kind, call.argument, context)) continue;
        list.AddCall(std::move(call));
    }
    // Replaces the whole list, including listeners: the new one has none, so code should subscribe
    // after the field has been read.
    out = std::move(list);
    return true;
}

}  // namespace engine
