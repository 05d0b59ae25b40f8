/*
 * Writes a crash record into an already open file while the process dies, and at the next start
 * reads it back, logs it and records it with the analytics. Signal handlers get no object, so the
 * installed reporter shares its state with them through process-wide variables: the descriptor,
 * the saved signal actions and the saved terminate handler. An uncaught exception writes its line
 * first, and the abort that follows adds the signal record below it. The old file must be read
 * before it is opened again, because opening empties it.
 */
#include "platform/sdk/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <exception>
#include <typeinfo>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedFile.h"
#include "platform/sdk/DesktopAnalytics.h"

namespace bistro::platform {

namespace {

struct ReporterSlot {
    std::unique_ptr<CrashReporter> reporter;
};

// Installing and restoring both walk this list, so the two stay in step. A signal added here also
// needs a case in SignalName, or its record says just "signal".
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Process-wide, as signal handlers are: read by the handler, so plain values only.
volatile sig_atomic_t g_fd = -1;
// Indexed by signal number; only the entries of kSignals are filled, when the handlers are
// installed.
struct sigaction g_previous[NSIG];
std::terminate_handler g_previousTerminate = nullptr;

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

// Digits of v into buf (no allocation), returning the length.
std::size_t FormatNumber(long long v, char* buf) {
    char tmp[24];
    std::size_t n = 0;
    const bool negative = v < 0;
    // Subtracting in unsigned arithmetic gives the magnitude even of the smallest long long, whose
    // negation would overflow.
    unsigned long long u =
        negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // The digits come out last first and are turned round below: -305 gives "503" here, then
    // "-305" with length 4. The loop runs at least once, so 0 becomes "0".
    do {
        tmp[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    std::size_t len = 0;
    if (negative) buf[len++] = '-';
    while (n) buf[len++] = tmp[--n];
    return len;
}

void WriteAll(int fd, const char* text, std::size_t n) {
    while (n > 0) {
        // write may take only part of the text, so the rest is tried again; an error ends the
        // record where it stands.
        const ssize_t w = ::write(fd, text, n);
        if (w <= 0) return;
        text += w;
        n -= static_cast<std::size_t>(w);
    }
}

void WriteText(int fd, const char* text) {
    std::size_t n = 0;
    while (text[n]) ++n;
    WriteAll(fd, text, n);
}

void WriteRecord(int fd, int sig) {
    char line[96];
    std::size_t n = 0;
    // Stops at the end of the buffer. FormatNumber has no such check, but the fixed words and two
    // numbers stay well below 96 characters.
    const auto put = [&](const char* s) {
        while (*s && n < sizeof line - 1) line[n++] = *s++;
    };
    put("fatal signal ");
    n += FormatNumber(sig, line + n);
    put(" (");
    put(SignalName(sig));
    put(") at ");
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    n += FormatNumber(static_cast<long long>(ts.tv_sec), line + n);
    put(" s\n");
    WriteAll(fd, line, n);
    void* frames[48];
    const int depth = backtrace(frames, 48);
    // Writes straight to the descriptor; backtrace_symbols would allocate, which can deadlock if
    // the crash happened inside malloc.
    backtrace_symbols_fd(frames, depth, fd);
}

extern "C" void OnFatalSignal(int sig, siginfo_t*, void*) {
    const int fd = g_fd;
    if (fd >= 0) WriteRecord(fd, sig);
    // The earlier handler (the sanitizers', or the default that ends the process) goes on.
    sigaction(sig, &g_previous[sig], nullptr);
    // With the earlier action back in place, the raised signal goes to it and not to this function
    // again.
    raise(sig);
}

void OnTerminate() {
    const int fd = g_fd;
    if (fd >= 0) {
        WriteText(fd, "uncaught exception");
        // Null when terminate was called with no exception in flight; then only the fixed words
        // are written. Rethrowing is the way to reach the text of a std::exception, and any other
        // type adds nothing.
        if (std::exception_ptr e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                WriteText(fd, ": ");
                WriteText(fd, ex.what());
            } catch (...) {
            }
        }
        WriteText(fd, "\n");
    }
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

}  // namespace

CrashReporter& CrashReporter::Of(Application& app) {
    ReporterSlot& slot = app.State<ReporterSlot>();
    if (!slot.reporter) slot.reporter = std::make_unique<DesktopCrashReporter>(app, app.saveDir());
    return *slot.reporter;
}

// The reporter replaced here is destroyed, and a DesktopCrashReporter that owns the handlers gives
// them back then.
void CrashReporter::Set(Application& app, std::unique_ptr<CrashReporter> reporter) {
    app.State<ReporterSlot>().reporter = std::move(reporter);
}

DesktopCrashReporter::DesktopCrashReporter(Application& app, std::filesystem::path saveDir)
    : app_(app), saveDir_(std::move(saveDir)) {}

DesktopCrashReporter::~DesktopCrashReporter() {
    // Only the reporter whose descriptor is in use undoes the handlers; one that a later reporter
    // took over from just closes its file. The handlers go before the close, so none of them
    // writes to a closed descriptor.
    if (installed_ && g_fd == fd_) {
        for (int sig : kSignals) sigaction(sig, &g_previous[sig], nullptr);
        std::set_terminate(g_previousTerminate);
        g_fd = -1;
    }
    if (fd_ >= 0) ::close(fd_);
}

// Once installed, or when called with false or without a save folder, this returns at once.
void DesktopCrashReporter::SetReportUncaughtExceptionsAsFatal(bool on) {
    if (!on || installed_ || saveDir_.empty()) return;
    const std::filesystem::path root = AnalyticsFiles::Root(saveDir_);
    const std::filesystem::path pending = root / kPendingFile;
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    // An empty file is what a run that ended well leaves behind, so only a file with text counts
    // as a crash.
    if (std::filesystem::exists(pending, ec)) {
        Result<std::string> text = ReadBoundedFile(pending, kMaxReportBytes);
        if (!text) {
            Log::Warning("{}: the last crash report is not read: {}", pending.string(),
                         text.error());
        } else if (!text.value().empty()) {
            const std::string& report = text.value();
            // The first line serves as the summary, such as "uncaught exception: bad input"; a
            // report without a line break is used whole.
            const std::string first = report.substr(0, report.find('\n'));
            Log::Error("the last run ended with a crash: {}", first);
            const AnalyticsParameter params[] = {{"report", report}};
            DesktopAnalytics& analytics = DesktopAnalytics::Of(app_);
            analytics.Sink("Crashlytics").Record("crash", first, params);
            // Kept at once: a game that crashes at start would never end a frame.
            if (FileAnalyticsSink* sink = analytics.FileSink("Crashlytics")) sink->Flush();
            previous_ = report;
        }
    }
    // Opened now because the handler should do as little as possible. O_TRUNC removes the report
    // taken above, so it is not sent twice.
    fd_ = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Warning("{}: crashes of this run cannot be reported", pending.string());
        return;
    }
    // backtrace loads its unwinder on first use, which a signal handler must not do.
    void* warm[2];
    backtrace(warm, 2);
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    // SA_RESETHAND restores the default action on entry, so a second fault of the same kind while
    // recording does not start the record again.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // A second reporter must not install again: OnFatalSignal would be saved as its own
    // predecessor and raise the signal to itself forever. It only moves g_fd to its own file.
    if (g_fd < 0) {
        for (int sig : kSignals) sigaction(sig, &action, &g_previous[sig]);
        g_previousTerminate = std::set_terminate(&OnTerminate);
    }
    g_fd = fd_;
    installed_ = true;
}

}  // namespace bistro::platform
