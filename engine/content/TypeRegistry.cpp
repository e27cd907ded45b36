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

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    for (auto& existing : m_types) {
        if (existing->name == name) {
            Log::Error("Component type '" + name + "' is registered twice; the later registration wins");
            *existing = TypeInfo{};
            existing->name = name;
            existing->type = type;
            return *existing;
        }
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    m_types.push_back(std::move(info));
    return *m_types.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto& info : m_types)
        if (info->name == name) return info.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (const auto& info : m_types)
        if (info->type == type) return info.get();
    return nullptr;
}

Component* TypeRegistry::FindComponent(const GameObject& object, std::string_view typeName) const {
    for (const auto& component : object.components()) {
        if (component->destroyRequested()) continue;
        const TypeInfo* info = TypeOf(*component);
        if (info && info->Answers(typeName)) return component.get();
    }
    return nullptr;
}

}  // namespace engine
