#pragma once
// One fuzz target: `TROMBLE_FUZZ_TARGET(name) { ... data, size ... }`.
//
// Built for libFuzzer (TROMBLE_FUZZ_ENTRY defined, one target per program) it is the program's
// LLVMFuzzerTestOneInput. Built into the test suite it registers itself by name, so the saved
// regression inputs and the seed files are replayed through the same code as ordinary tests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace tromble::fuzz {

using Target = std::function<void(const std::uint8_t* data, std::size_t size)>;

inline std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

inline bool Register(const std::string& name, Target target) {
    Targets()[name] = std::move(target);
    return true;
}

/// A folder for files a target must write (the store's database, a glTF file), one per process.
std::string ScratchFolder();
/// The bytes parsed as JSON with the content parser, its error lines not printed; discarded when
/// they are not JSON.
nlohmann::json ParseJsonQuietly(const std::uint8_t* data, std::size_t size);

}  // namespace tromble::fuzz

#ifdef TROMBLE_FUZZ_ENTRY
#define TROMBLE_FUZZ_TARGET(name)                                                       \
    static void FuzzOne_##name(const std::uint8_t* data, std::size_t size);             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        FuzzOne_##name(data, size);                                                     \
        return 0;                                                                       \
    }                                                                                   \
    static void FuzzOne_##name(const std::uint8_t* data, std::size_t size)
#else
#define TROMBLE_FUZZ_TARGET(name)                                                                              \
    static void FuzzOne_##name(const std::uint8_t* data, std::size_t size);                                    \
    [[maybe_unused]] static const bool g_registered_##name = ::tromble::fuzz::Register(#name, FuzzOne_##name); \
    static void FuzzOne_##name(const std::uint8_t* data, std::size_t size)
#endif
