/*
 * Looks up enum names and values by linear search and keeps one list of table pointers that Add
 * fills and Find searches by type name.
 */
#include "engine/content/EnumRegistry.h"

namespace engine {

std::string EnumTable::NameOf(int value) const {
    for (const EnumEntry& entry : entries)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const EnumEntry& entry : entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

bool EnumTable::HasValue(int value) const {
    for (const EnumEntry& entry : entries)
        if (entry.value == value) return true;
    return false;
}

namespace {
// A function-local static, so Add works from static initialisers in whatever order they run.
std::vector<const EnumTable*>& Tables() {
    static std::vector<const EnumTable*> tables;
    return tables;
}
}  // namespace

// Keeps the address, so the table must outlive the registry. The constant true lets a static
// bool's initialiser make the call.
bool EnumRegistry::Add(const EnumTable& table) {
    if (!Find(table.typeName)) Tables().push_back(&table);
    return true;
}

const std::vector<const EnumTable*>& EnumRegistry::All() { return Tables(); }

const EnumTable* EnumRegistry::Find(std::string_view typeName) {
    for (const EnumTable* table : Tables())
        if (table->typeName == typeName) return table;
    return nullptr;
}

}  // namespace engine
