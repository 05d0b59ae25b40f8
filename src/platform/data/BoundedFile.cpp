#include "platform/data/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace bistro::platform {

namespace {

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

Result<std::string> ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once; the type is then
    // checked on the descriptor itself, not on a name that could change in between.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return Error{std::string("cannot open the file: ") + std::strerror(errno)};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return Error{std::string("cannot read the file: ") + std::strerror(errno)};
    if (!S_ISREG(info.st_mode)) return Error{"not a regular file"};
    const auto tooLarge = [&] {
        return Error{"larger than the " + std::to_string(maxBytes) + " bytes allowed"};
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    std::string chunk(std::size_t{1} << 16, '\0');
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Error{std::string("cannot read the file: ") + std::strerror(errno)};
        }
        if (n == 0) break;
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        text.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace bistro::platform
