#include "platform/prefs/SaveLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace bistro::platform {
namespace fs = std::filesystem;

namespace {

// The holder's id as it wrote it; a few digits, so a short read is enough.
std::string ReadOwner(int fd) {
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char c : text) {
        if (c < '0' || c > '9') return "";
    }
    return text;
}

// Replaces the file's text with `text`; false when the file refused it.
bool WriteWhole(int fd, const std::string& text) {
    if (ftruncate(fd, 0) != 0) return false;
    return text.empty() ||
           pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

}  // namespace

SaveLockResult SaveLock::Acquire(const fs::path& saveFolder) {
    SaveLockResult result;
    std::error_code ec;
    fs::create_directories(saveFolder, ec);
    const fs::path file = saveFolder / kFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error =
            fmt::format("Cannot lock the save '{}': {}", file.string(), std::strerror(errno));
        return result;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause == EWOULDBLOCK) {
            const std::string owner = ReadOwner(fd);
            result.inUse = true;
            result.error =
                fmt::format("The save '{}' is in use by another game{}; close it first",
                            saveFolder.string(), owner.empty() ? "" : " (process " + owner + ")");
        } else {
            result.error =
                fmt::format("Cannot lock the save '{}': {}", file.string(), std::strerror(cause));
        }
        close(fd);
        return result;
    }
    // Without the id the lock holds all the same; only a second game's message is poorer.
    static_cast<void>(WriteWhole(fd, std::to_string(getpid()) + "\n"));
    result.lock.reset(new SaveLock(fd));
    return result;
}

SaveLock::~SaveLock() {
    // The file stays: removing it would let a game that opened it just before lock an
    // orphaned file while a third one locks a new one. An id left behind is harmless: it
    // is only read while the lock is held.
    static_cast<void>(WriteWhole(fd_, ""));
    flock(fd_, LOCK_UN);
    close(fd_);
}

}  // namespace bistro::platform
