#pragma once
/// A file's bytes mapped read-only into memory: nothing is read up front, pages come in as they
/// are touched, so a large file of which little is used (a font collection of megabytes) costs
/// almost nothing to open. The file must not be shortened while it is mapped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class MappedFile {
public:
    /// The mapped file; null when it cannot be opened or mapped, or is empty or not a regular file.
    static std::unique_ptr<MappedFile> Open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> Span() const { return {m_data, m_size}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    const std::uint8_t* m_data;
    std::size_t m_size;
};

}  // namespace engine
