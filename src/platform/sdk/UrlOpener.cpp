/*
 * Checks web addresses and passes them to a desktop program, or only records them. Both openers
 * refuse what IsWebAddress refuses. The desktop one forks twice: the grandchild becomes the
 * program, the child in between exits and is reaped, and the parent then reads a pipe to learn
 * whether exec failed. Each process must close its unused pipe ends in time, as end of file is the
 * sign of success.
 */
#include "platform/sdk/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

struct OpenerSlot {
    std::unique_ptr<UrlOpener> opener;
};

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Writes all of buf or fails; only async-signal-safe calls, for use after fork.
void WriteAll(int fd, const void* buf, std::size_t size) {
    const char* p = static_cast<const char*>(buf);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    // Unsigned matters: with a signed char, bytes from 0x80 up would be negative and be refused as
    // control characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

UrlOpener& UrlOpener::Of(Application& app) {
    OpenerSlot& slot = app.State<OpenerSlot>();
    if (!slot.opener) slot.opener = std::make_unique<RecordingUrlOpener>();
    return *slot.opener;
}

void UrlOpener::Set(Application& app, std::unique_ptr<UrlOpener> opener) {
    app.State<OpenerSlot>().opener = std::move(opener);
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("not opening \"{}\": only http and https addresses are opened", url);
        return false;
    }
    // Everything the children need is built before fork: after it, only async-signal-safe calls.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};

    // The exec error (if any) comes back through a close-on-exec pipe: end of file means
    // the program started.
    int pipeFds[2];
    // pipe2 sets the flag as it creates the pipe, so a program started by another thread cannot
    // inherit the write end and hold back end of file.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        Log::Warning("cannot open \"{}\": {}", url, std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        // Saved first, since close may change errno.
        const int err = errno;
        close(pipeFds[0]);
        close(pipeFds[1]);
        Log::Warning("cannot open \"{}\": {}", url, std::strerror(err));
        return false;
    }
    if (child == 0) {
        // The intermediate child exits at once, so the browser launcher is adopted by init
        // and never lingers as a zombie of the game.
        close(pipeFds[0]);
        const pid_t grandchild = fork();
        if (grandchild < 0) {
            const int err = errno;
            WriteAll(pipeFds[1], &err, sizeof err);
            _exit(1);
        }
        if (grandchild == 0) {
            // Returns only on failure; on success the exec itself closes this process's copy of
            // the write end.
            execvp(argv[0], argv);
            const int err = errno;
            WriteAll(pipeFds[1], &err, sizeof err);
            // _exit skips the exit handlers and the flushing of stdio buffers copied from the
            // game.
            _exit(127);
        }
        _exit(0);
    }
    // The parent's own write end must go first, or the read below would wait forever after a
    // successful start.
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t n;
    do {
        n = read(pipeFds[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    close(pipeFds[0]);
    if (n > 0) {
        Log::Warning("cannot open \"{}\": {} did not start: {}", url, program_,
                     std::strerror(execError));
        return false;
    }
    return true;
}

bool RecordingUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("not opening \"{}\": only http and https addresses are opened", url);
        return false;
    }
    Log::Info("would open \"{}\" (no browser is started here)", url);
    opened_.push_back(url);
    return true;
}

}  // namespace bistro::platform
