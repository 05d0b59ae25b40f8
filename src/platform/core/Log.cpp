/*
 * Hands each line first to the live captures and then, if the quiet flag and print level allow, to
 * a coloured stderr logger. The captures form a linked list through previous_, newest first, with
 * g_capture as its head: constructors push, destructors pop. The list and both settings are plain
 * globals without a lock, so writers and captures belong on one thread.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace bistro::platform {
namespace {
ScopedLogCapture* g_capture = nullptr;
LogLevel g_printLevel = LogLevel::Info;
bool g_quiet = false;

// Built on first use and kept, because spdlog registers the name and throws if a second logger
// asks for it.
spdlog::logger& Logger() {
    // stderr, so that subcommands whose stdout is machine-read stay clean.
    static auto logger = spdlog::stderr_color_mt("bistro");
    static bool init = [] {
        logger->set_pattern("[%^%l%$] %v");
        logger->set_level(spdlog::level::info);
        return true;
    }();
    (void)init;
    return *logger;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Runs before the print filter and walks the whole chain, so an outer capture also gets what
    // is written while an inner one lives.
    for (ScopedLogCapture* c = g_capture; c; c = c->previous_) {
        c->lines_.push_back({level, std::string(text)});
    }
    if (g_quiet || level < g_printLevel) return;
    switch (level) {
        case LogLevel::Info:
            // The text goes in as an argument, so braces inside it are not taken for format
            // fields.
            Logger().info("{}", text);
            break;
        case LogLevel::Warning:
            Logger().warn("{}", text);
            break;
        case LogLevel::Error:
            Logger().error("{}", text);
            break;
    }
}

void Log::SetPrintLevel(LogLevel level) {
    g_printLevel = level;
}
void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

ScopedLogCapture::ScopedLogCapture() : previous_(g_capture) {
    g_capture = this;
}
// Captures must end in the reverse order of their creation, as nested scopes do; otherwise the
// list would keep a dead one.
ScopedLogCapture::~ScopedLogCapture() {
    g_capture = previous_;
}

bool ScopedLogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
bool ScopedLogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}
int ScopedLogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace bistro::platform
