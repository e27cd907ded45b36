#pragma once
/// Names of enum members, so content can write enums by name and saved keys can use them.
///
///     TROMBLE_ENUM(tromble::GameState, WaitingForStart, Ingame, InCutscene);
///
/// The enumerators are listed once: each becomes `EnumType::Name` (a misspelt name does not
/// compile) and its name text comes from the same token, so names and values cannot drift.
/// Members left out have no name (they read and print as numbers). Where two members share a
/// value, the first listed is the one printed. The macro is used once, at namespace scope, in
/// the header that declares the enum; it also registers the table (see EnumRegistry).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/EnumRegistry.h"

namespace engine {

template <class E>
struct EnumTraits;  // specialised by TROMBLE_ENUM

template <class E>
concept NamedEnum = requires {
    EnumTraits<E>::Entries();
};

/// Name of an enum value, or its number as text when it has no name.
template <NamedEnum E>
std::string EnumToString(E value) {
    return EnumTraits<E>::Table().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromString(std::string_view text) {
    if (const std::optional<int> number = EnumTraits<E>::Table().ValueOf(text)) return static_cast<E>(*number);
    return std::nullopt;
}

template <NamedEnum E>
bool EnumHasValue(int number) {
    return EnumTraits<E>::Table().HasValue(number);
}

}  // namespace engine

// Applies macro(fixed, item) to each item of a list (up to 256 items).
#define TROMBLE_PP_EXPAND(...) \
    TROMBLE_PP_EXPAND3(TROMBLE_PP_EXPAND3(TROMBLE_PP_EXPAND3(TROMBLE_PP_EXPAND3(__VA_ARGS__))))
#define TROMBLE_PP_EXPAND3(...) \
    TROMBLE_PP_EXPAND2(TROMBLE_PP_EXPAND2(TROMBLE_PP_EXPAND2(TROMBLE_PP_EXPAND2(__VA_ARGS__))))
#define TROMBLE_PP_EXPAND2(...) \
    TROMBLE_PP_EXPAND1(TROMBLE_PP_EXPAND1(TROMBLE_PP_EXPAND1(TROMBLE_PP_EXPAND1(__VA_ARGS__))))
#define TROMBLE_PP_EXPAND1(...) __VA_ARGS__
#define TROMBLE_PP_FOR_EACH(macro, fixed, ...) \
    __VA_OPT__(TROMBLE_PP_EXPAND(TROMBLE_PP_FOR_EACH_STEP(macro, fixed, __VA_ARGS__)))
#define TROMBLE_PP_FOR_EACH_STEP(macro, fixed, item, ...) \
    macro(fixed, item) __VA_OPT__(TROMBLE_PP_FOR_EACH_AGAIN TROMBLE_PP_PARENS(macro, fixed, __VA_ARGS__))
#define TROMBLE_PP_PARENS ()
#define TROMBLE_PP_FOR_EACH_AGAIN() TROMBLE_PP_FOR_EACH_STEP

#define TROMBLE_ENUM_ENTRY(EnumType, Name) ::engine::EnumEntry{#Name, static_cast<int>(EnumType::Name)},

#define TROMBLE_ENUM(EnumType, ...)                                                \
    template <>                                                                    \
    struct engine::EnumTraits<EnumType> {                                          \
        static constexpr ::engine::EnumEntry kEntries[] = {                        \
            TROMBLE_PP_FOR_EACH(TROMBLE_ENUM_ENTRY, EnumType, __VA_ARGS__)};       \
        static constexpr ::engine::EnumTable kTable{#EnumType, kEntries};          \
        static inline const bool registered = ::engine::EnumRegistry::Add(kTable); \
        static std::span<const ::engine::EnumEntry> Entries() { return kEntries; } \
        static const ::engine::EnumTable& Table() { return kTable; }               \
    }
