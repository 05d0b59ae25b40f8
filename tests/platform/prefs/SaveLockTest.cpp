// One game per save: the lock is exclusive while held, names its holder, is free again once
// released, and a lock file left by a process that died does not keep anyone out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/prefs/PrefsTestSupport.h"
#include "platform/prefs/SaveLock.h"

namespace bistro::platform {
namespace save_lock_test {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(SaveLockTest, SecondHolderIsRefusedWithTheFirstOnesProcess) {
    TempDir dir;
    const auto folder = dir.path() / "save";
    SaveLockResult first = SaveLock::Acquire(folder);
    ASSERT_TRUE(first.lock) << first.error;
    const std::string pid = std::to_string(getpid());
    EXPECT_EQ(ReadBytes(folder / SaveLock::kFileName), pid + "\n");

    SaveLockResult second = SaveLock::Acquire(folder);
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.inUse);
    EXPECT_NE(second.error.find(folder.string()), std::string::npos) << second.error;
    EXPECT_NE(second.error.find("process " + pid), std::string::npos) << second.error;

    first.lock.reset();
    SaveLockResult third = SaveLock::Acquire(folder);
    EXPECT_TRUE(third.lock) << third.error;
}

TEST(SaveLockTest, LockOfAKilledProcessIsTakenOver) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveLockResult held = SaveLock::Acquire(dir.path());
        if (!held.lock) _exit(1);
        // Dies holding it, with no clean-up at all.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Its id is still in the file: it held the lock when it died.
    EXPECT_EQ(ReadBytes(dir.path() / SaveLock::kFileName), std::to_string(child) + "\n");

    SaveLockResult next = SaveLock::Acquire(dir.path());
    ASSERT_TRUE(next.lock) << next.error;
    EXPECT_EQ(ReadBytes(dir.path() / SaveLock::kFileName), std::to_string(getpid()) + "\n");
}

TEST(SaveLockTest, UnwritableFolderIsAnErrorNotInUse) {
    TempDir dir;
    WriteBytes(dir.path() / "file", "x");
    SaveLockResult r = SaveLock::Acquire(dir.path() / "file");
    EXPECT_FALSE(r.lock);
    EXPECT_FALSE(r.inUse);
    EXPECT_NE(r.error.find("Cannot lock"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace save_lock_test
}  // namespace bistro::platform
