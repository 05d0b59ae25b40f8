#pragma once
// `bistro events`: the analytics events the game kept in a save folder's logs, oldest first.
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace bistro::app {

struct EventsArgs {
    std::string service;   // empty: every service, merged by time
    std::size_t tail = 0;  // 0: all
    bool json = false;     // the stored lines as they are
};

// Exit code: 0 printed (nothing to print too), 1 the logs could not be read, 2 bad arguments.
int RunEvents(const EventsArgs& args, const std::filesystem::path& saveDir, std::ostream& out,
              std::ostream& err);

}  // namespace bistro::app
