/*
 * Keeps one heap-allocated TypeInfo per registered name and indexes it by name and by class. Add
 * returns an entry with only its name and type set, which the registration code then fills in;
 * lookups return pointers into the same entries, or null when nothing matches.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    for (const OperationInfo& info : operations)
        if (info.name == operation) return &info;
    return nullptr;
}

bool TypeInfo::Answers(std::string_view typeName) const {
    if (name == typeName) return true;
    for (const std::string& alias : aliases)
        if (alias == typeName) return true;
    return false;
}

// Built on first call, so registrations that run during static initialization find it ready
// whatever their order.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    if (auto found = m_byName.find(name); found != m_byName.end()) {
        Log::Error("Component type '" + name + "' is registered twice; the later registration wins");
        TypeInfo& existing = *found->second;
        // The class may be indexed under another name's entry, which must stay; only a link to
        // this entry is dropped.
        if (auto byType = m_byType.find(existing.type); byType != m_byType.end() && byType->second == &existing)
            m_byType.erase(byType);
        // Overwritten in place, so pointers to the entry stay valid while its old factory,
        // operations and aliases go.
        existing = TypeInfo{};
        existing.name = name;
        existing.type = type;
        m_byType.try_emplace(type, &existing);
        return existing;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    m_byName.emplace(name, info.get());
    m_byType.try_emplace(type, info.get());  // a class registered under two names is found by its first
    m_types.push_back(std::move(info));
    return *m_types.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : found->second;
}

Component* TypeRegistry::FindComponent(const GameObject& object, std::string_view typeName) const {
    for (const auto& component : object.components()) {
        if (component->destroyRequested()) continue;
        // Looks up the object's exact class, so a base name matches only through an alias.
        const TypeInfo* info = TypeOf(*component);
        if (info && info->Answers(typeName)) return component.get();
    }
    return nullptr;
}

}  // namespace engine
