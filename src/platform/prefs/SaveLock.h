#pragma once
// One game per save. A game holds the lock file in its save folder for as long as it runs,
// with its process id written in it for the message that a second game gives. The lock is
// an advisory lock of the operating system on that file, which ends with its process
// however the process ends: a lock left by a killed game is free for the next one, while
// the file (and the dead id in it) stays.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bistro::platform {

class SaveLock;

struct SaveLockResult {
    std::unique_ptr<SaveLock> lock;  // set when the lock was taken
    bool inUse = false;              // another process holds it
    std::string error;               // one line naming the folder, when not taken
};

class SaveLock {
public:
    static constexpr const char* kFileName = "prefs.lock";

    // Creates the folder if missing, then takes the lock without waiting.
    static SaveLockResult Acquire(const std::filesystem::path& saveFolder);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace bistro::platform
