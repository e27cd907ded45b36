#pragma once
/// The reflection registry: every component type that content can name is described once,
/// beside its class, with its factory, its fields and the operations that content-bound event
/// lists may call.
///
///     // PlayerCharacter.h
///     static void Reflect(engine::TypeBuilder<PlayerCharacter>& type);
///     // PlayerCharacter.cpp
///     void PlayerCharacter::Reflect(engine::TypeBuilder<PlayerCharacter>& type) {
///         type.Field("m_maxRotationSpeed", &PlayerCharacter::m_maxRotationSpeed);
///         type.Operation("StopForceMove", &PlayerCharacter::StopForceMove);
///     }
///     TROMBLE_COMPONENT(PlayerCharacter);
///
/// Executables that load content link every library whole (see CMakeLists.txt), so the
/// registrations of types that no code names still run.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/core/Component.h"

namespace engine {

/// The fixed argument of an event-list call.
struct EventArgument {
    enum class Kind { None, Bool, Int, Float, String, Object };
    Kind kind = Kind::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    Ref<GameObject> objectValue;
};

struct OperationInfo {
    std::string name;
    EventArgument::Kind argument = EventArgument::Kind::None;
    std::function<void(Component&, const EventArgument&)> invoke;
};

/// The keys of a component entry in content that belong to the component itself, not to a field.
inline constexpr std::array<std::string_view, 2> kComponentEntryKeys = {"type", "enabled"};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    /// Reads a component entry of content ({"type": ..., "enabled": ..., FIELD: VALUE}) into
    /// the component; the entry's own keys are passed over.
    std::function<void(Component&, const Json&, ReadContext&)> readFields;
    std::vector<OperationInfo> operations;
    std::vector<std::string> aliases;  // base type names a lookup by name also accepts

    const OperationInfo* FindOperation(std::string_view operation) const;
    bool Answers(std::string_view typeName) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();
    TypeInfo& Add(const std::string& name, std::type_index type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* TypeOf(const Component& component) const { return Find(typeid(component)); }
    /// First component on `object` whose registered type is or answers to `typeName`.
    Component* FindComponent(const GameObject& object, std::string_view typeName) const;

private:
    /// Hashes names given as any string type, so a lookup by string_view makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<std::unique_ptr<TypeInfo>> m_types;
    // Every scene object's components are looked up by name and by class while loading.
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
};

namespace detail {
template <class A>
constexpr EventArgument::Kind ArgumentKind() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return EventArgument::Kind::Bool;
    else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>) return EventArgument::Kind::Int;
    else if constexpr (std::is_same_v<D, float>) return EventArgument::Kind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return EventArgument::Kind::String;
    else if constexpr (std::is_same_v<D, GameObject*>) return EventArgument::Kind::Object;
    else return EventArgument::Kind::None;  // an input-event record: a fresh empty one is passed
}
template <class A>
std::decay_t<A> ArgumentValue(const EventArgument& argument) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return argument.boolValue;
    else if constexpr (std::is_same_v<D, int>) return argument.intValue;
    else if constexpr (std::is_enum_v<D>) return static_cast<D>(argument.intValue);
    else if constexpr (std::is_same_v<D, float>) return argument.floatValue;
    else if constexpr (std::is_same_v<D, std::string>) return argument.stringValue;
    else if constexpr (std::is_same_v<D, GameObject*>) return argument.objectValue.Get();
    else return D{};
}
}  // namespace detail

template <class T>
class TypeBuilder : public FieldList<T> {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Operation(const char* name, void (C::*function)()) {
        m_info.operations.push_back({name, EventArgument::Kind::None, [function](Component& c, const EventArgument&) {
                                         (static_cast<T&>(c).*function)();
                                     }});
        return *this;
    }
    template <class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& Operation(const char* name, void (C::*function)(A)) {
        m_info.operations.push_back({name, detail::ArgumentKind<A>(), [function](Component& c, const EventArgument& a) {
                                         (static_cast<T&>(c).*function)(detail::ArgumentValue<A>(a));
                                     }});
        return *this;
    }
    /// Lets lookups by `baseName` (a base class's content name) find this type too.
    TypeBuilder& AlsoKnownAs(const char* baseName) {
        m_info.aliases.emplace_back(baseName);
        return *this;
    }

private:
    TypeInfo& m_info;
};

template <class T>
concept HasReflect = requires(TypeBuilder<T>& builder) {
    T::Reflect(builder);
};

template <class T>
bool RegisterComponentType(const char* name) {
    TypeInfo& info = TypeRegistry::Instance().Add(name, typeid(T));
    if constexpr (!std::is_abstract_v<T>) info.factory = [] { return MakeComponent<T>(); };
    auto builder = std::make_shared<TypeBuilder<T>>(info);
    if constexpr (HasReflect<T>) T::Reflect(*builder);
    for (std::string_view key : kComponentEntryKeys)
        if (builder->Find(key))
            Log::Error(std::string("Component type '") + name + "' declares a field '" + std::string(key) +
                       "' that content cannot set: the key belongs to the component itself");
    info.readFields = [builder](Component& component, const Json& entry, ReadContext& context) {
        builder->ReadObject(static_cast<T&>(component), entry, context, kComponentEntryKeys);
    };
    return true;
}

}  // namespace engine

/// Registers a component type under its class name; use at namespace scope in its .cpp.
#define TROMBLE_COMPONENT(Type) \
    [[maybe_unused]] static const bool tromble_registered_##Type = ::engine::RegisterComponentType<Type>(#Type)
