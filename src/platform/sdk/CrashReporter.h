#pragma once
// Crash reports. Once switched on, a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
// or an uncaught exception is written down as the process dies, and reported at the next
// start. On the desktop the report goes to the "Crashlytics" analytics log (and so to the
// analytics server, when there is one) and to the error log.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bistro::platform {

class Application;

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // From now on an uncaught exception counts as a fatal crash, as a fatal signal does.
    virtual void SetReportUncaughtExceptionsAsFatal(bool on) = 0;

    static CrashReporter& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<CrashReporter> reporter);
};

// The handler writes into "<save>/analytics/crash-pending.txt", opened beforehand, with
// async-signal-safe calls only (write, clock_gettime, backtrace, pre-loaded), then hands the
// signal on to the handler that was there before. Without a save folder nothing is kept.
// The handlers are the process's: the last reporter switched on owns them, until destroyed.
class DesktopCrashReporter final : public CrashReporter {
public:
    static constexpr const char* kPendingFile = "crash-pending.txt";
    static constexpr std::size_t kMaxReportBytes = 16u << 10;

    DesktopCrashReporter(Application& app, std::filesystem::path saveDir);
    ~DesktopCrashReporter() override;
    DesktopCrashReporter(const DesktopCrashReporter&) = delete;
    DesktopCrashReporter& operator=(const DesktopCrashReporter&) = delete;

    void SetReportUncaughtExceptionsAsFatal(bool on) override;

    // The report of the previous run, taken when reporting was switched on; none if it ended
    // well.
    const std::optional<std::string>& previousReport() const { return previous_; }

private:
    Application& app_;
    std::filesystem::path saveDir_;
    std::optional<std::string> previous_;
    int fd_ = -1;
    bool installed_ = false;
};

}  // namespace bistro::platform
