#pragma once
/// Whole files read at once: the size is asked first and the bytes come in one read into a
/// buffer of that size (content files, sounds and fonts are read this way at every load).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The file's bytes; nothing when it cannot be opened or read (a folder, no permission).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);
/// The same as text (the bytes as they are, no decoding).
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace engine
