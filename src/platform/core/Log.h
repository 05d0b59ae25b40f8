#pragma once
// The engine log at three levels. Messages the game quotes are written here verbatim.
// Tests capture lines with ScopedLogCapture.
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace bistro::platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
// Lines below this level are not printed (they still reach captures).
void SetPrintLevel(LogLevel level);
void SetQuiet(bool quiet);
}  // namespace Log

// Records every log line written while it lives; nests.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    ScopedLogCapture* previous_ = nullptr;
};

}  // namespace bistro::platform
