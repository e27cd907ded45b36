#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

/// Closes a file descriptor when it goes.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

/// Reads up to `capacity` bytes into `buffer`; the count read, or nothing on a read error.
std::optional<std::size_t> ReadUpTo(int fd, std::uint8_t* buffer, std::size_t capacity) {
    std::size_t filled = 0;
    while (filled < capacity) {
        const ssize_t got = ::read(fd, buffer + filled, capacity - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

}  // namespace

// Sized by fstat and read in one go. A file that grows meanwhile is read again in larger steps
// until its end; one that shrinks is read as far as it goes.
std::optional<FileBytes> ReadFileBytes(const std::filesystem::path& path) {
    const OpenFile file(path);
    struct stat info {};
    if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;  // the spare byte tells of growth
    FileBytes bytes{std::make_unique_for_overwrite<std::uint8_t[]>(capacity), 0};
    for (;;) {
        const std::optional<std::size_t> got = ReadUpTo(file.Fd(), bytes.data.get() + bytes.size,
                                                        capacity - bytes.size);
        if (!got) return std::nullopt;
        bytes.size += *got;
        if (bytes.size < capacity) return bytes;
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity * 2);
        std::memcpy(larger.get(), bytes.data.get(), bytes.size);
        bytes.data = std::move(larger);
        capacity *= 2;
    }
}

std::optional<FileHead> ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes) {
    const OpenFile file(path);
    struct stat info {};
    if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    FileHead head{{std::make_unique_for_overwrite<std::uint8_t[]>(maxBytes), 0},
                  static_cast<std::size_t>(info.st_size)};
    const std::optional<std::size_t> got = ReadUpTo(file.Fd(), head.bytes.data.get(), maxBytes);
    if (!got) return std::nullopt;
    head.bytes.size = *got;
    return head;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    const std::optional<FileBytes> bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data.get()), bytes->size);
}

}  // namespace engine
