#pragma once
// Names of the members of a small enum in the animation files, looked up both ways. A member may
// have several names: all of them parse, and the first one listed is the one written.
#include <span>
#include <string_view>

namespace engine::animnames {

template <class E>
struct Named {
    E value;
    const char* name;
};

/// The first name of `value` in `table`, or `missing` when it has none.
template <class E>
const char* NameOf(std::span<const Named<E>> table, E value, const char* missing) {
    for (const Named<E>& entry : table) {
        if (entry.value == value) return entry.name;
    }
    return missing;
}

/// Sets `value` to the member named `text`; false (and `value` untouched) when no entry has it.
template <class E>
bool Parse(std::span<const Named<E>> table, std::string_view text, E& value) {
    for (const Named<E>& entry : table) {
        if (text == entry.name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace engine::animnames
