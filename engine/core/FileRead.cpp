#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Fills `buffer` with the file's bytes: sized by fstat, then read until the end (a file that
/// grows or shrinks meanwhile is read as far as it goes).
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Buffer buffer(static_cast<std::size_t>(info.st_size) + 1, 0);  // one spare byte tells of growth
    std::size_t filled = 0;
    for (;;) {
        if (filled == buffer.size()) buffer.resize(buffer.size() * 2);
        const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    buffer.resize(filled);
    return buffer;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

}  // namespace engine
