#pragma once
/// The name tables of every enum named with TROMBLE_ENUM, by value, so code that does not know
/// an enum's type (content checks, tests) can go through all of them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct EnumEntry {
    std::string_view name;
    int value = 0;
};

struct EnumTable {
    std::string_view typeName;  // as written in the macro: "engine::ImageType"
    std::span<const EnumEntry> entries;

    /// Name of the first entry with this value, or the number as text.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    bool HasValue(int value) const;
};

class EnumRegistry {
public:
    /// Adds a table (once per type name; later copies of the same table are ignored).
    static bool Add(const EnumTable& table);
    static const std::vector<const EnumTable*>& All();
    static const EnumTable* Find(std::string_view typeName);
};

}  // namespace engine
