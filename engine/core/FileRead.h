#pragma once
/// Whole files read at once: the size is asked first and the bytes come in one read into a
/// buffer of that size (content files, sounds and fonts are read this way at every load).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A whole file's bytes in a buffer that was never filled with anything else first (sounds run
/// to megabytes, and zeroing them before the read would cost as much as the read).
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;

    std::span<const std::uint8_t> Span() const { return {data.get(), size}; }
};

/// The file's bytes; nothing when it cannot be opened or read (a folder, no permission).
std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path);

/// A file's first bytes and its whole size.
struct FileHead {
    FileBytes bytes;
    std::size_t fileSize = 0;
};
/// Up to `maxBytes` from the start of the file (fewer when it is shorter) and its size; nothing
/// when it cannot be opened or read.
std::optional<FileHead> ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes);
/// The same as text (the bytes as they are, no decoding).
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace engine
