#pragma once
// Running a shell command, or the bistro executable itself, from a test: its exit code and
// everything it printed, standard error included.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace bistro::test {

struct CommandRun {
    int exitCode = -1;  // -1: it did not start, or did not exit on its own
    std::string out;
};

inline CommandRun RunShell(const std::string& command) {
    CommandRun r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// `bistro <args>`, the executable of this build.
inline CommandRun RunBistro(const std::string& args) {
    return RunShell(std::string(BISTRO_EXE) + " " + args);
}

}  // namespace bistro::test
