#pragma once
/// Member names of the game's enumerations as text. Saved keys and log lines spell enum members
/// by name, so each enumeration keeps a table of (value, name) pairs beside its declaration.
#include <span>
#include <string>

namespace tromble {

template <typename E>
struct EnumName {
    E value;
    const char* name;
};

/// The name listed for `value` in `table`, or the value as decimal text when no member has it
/// (a value cast from content or from a stored number).
template <typename E>
std::string NameOf(std::span<const EnumName<E>> table, E value) {
    for (const EnumName<E>& entry : table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::to_string(static_cast<long long>(value));
}

}  // namespace tromble
