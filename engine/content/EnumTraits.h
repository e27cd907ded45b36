#pragma once
/// Names of enum members, so content can write enums by name and saved keys can use them.
///
///     TROMBLE_ENUM(tromble::GameState, {"WaitingForStart", 0}, {"Ingame", 1});
///
/// The macro is used once, at namespace scope, in the header that declares the enum.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumTraits;  // specialised by TROMBLE_ENUM

template <class E>
concept NamedEnum = requires { EnumTraits<E>::Entries(); };

/// Name of an enum value, or its number as text when it has no name.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [name, number] : EnumTraits<E>::Entries())
        if (number == static_cast<int>(value)) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view text) {
    for (const auto& [name, number] : EnumTraits<E>::Entries())
        if (name == text) return static_cast<E>(number);
    return std::nullopt;
}

template <NamedEnum E>
bool EnumHasValue(int number) {
    for (const auto& entry : EnumTraits<E>::Entries())
        if (entry.second == number) return true;
    return false;
}

}  // namespace engine

#define TROMBLE_ENUM(EnumType, ...)                                                          \
    template <>                                                                               \
    struct engine::EnumTraits<EnumType> {                                                     \
        static std::span<const std::pair<std::string_view, int>> Entries() {                  \
            static constexpr std::pair<std::string_view, int> entries[] = {__VA_ARGS__};      \
            return entries;                                                                   \
        }                                                                                     \
    }
