// A process killed at any moment, also in the middle of Save, leaves a store that opens,
// is sound and holds exactly one whole batch: the last saved or the one being saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <random>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace bistro::platform {
namespace prefs_kill_test {
namespace {

constexpr int kBatchKeys = 300;

std::string BatchKey(int i) {
    return "k" + std::to_string(i);
}

// Every Save writes generation g into all of these; "odd" exists only in odd generations
// so that deletes are part of each batch too.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int ackFd) {
    auto opened = PrefsStore::Open(folder);
    if (!opened.ok()) _exit(2);
    PrefsStore& store = **opened;
    std::int64_t generation = store.GetInt("generation");
    for (;;) {
        ++generation;
        const int g = static_cast<int>(generation);
        store.SetInt("generation", g);
        store.SetFloat("float", static_cast<float>(g));
        store.SetString("label", "generation " + std::to_string(g));
        for (int i = 0; i < kBatchKeys; ++i) store.SetInt(BatchKey(i), g);
        if (g % 2) {
            store.SetInt("odd", g);
        } else {
            store.DeleteKey("odd");
        }
        if (!store.Save()) _exit(3);
        if (write(ackFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

void ExpectOneWholeBatch(const PrefsStore& store, std::int64_t lastAcked) {
    const int g = store.GetInt("generation", -1);
    // A finished Save is never lost to a kill; the one cut short is all or nothing.
    EXPECT_GE(g, lastAcked);
    EXPECT_LE(g, lastAcked + 1);
    EXPECT_EQ(store.GetFloat("float", -1.f), static_cast<float>(g));
    EXPECT_EQ(store.GetString("label"), "generation " + std::to_string(g));
    EXPECT_EQ(store.HasKey("odd"), g % 2 == 1);
    int mismatched = 0;
    for (int i = 0; i < kBatchKeys; ++i) mismatched += store.GetInt(BatchKey(i), -1) != g;
    EXPECT_EQ(mismatched, 0) << "keys from another batch at generation " << g;
}

TEST(PrefsKillTest, KilledWhileSavingLeavesOneWholeBatch) {
    test::TempDir dir;
    std::mt19937 rng(0xB157);
    std::uniform_int_distribution<int> savesBeforeKill(1, 6);
    // Spread the kill across the next Save, which takes about this many loop turns.
    std::uniform_int_distribution<int> spin(0, 400000);
    std::int64_t lastAcked = 0;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int waitFor = savesBeforeKill(rng);
        const int spinTurns = spin(rng);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(dir.path(), fds[1]);
        }
        close(fds[1]);

        std::int64_t acked = 0;
        bool childAlive = true;
        for (int i = 0; i < waitFor && childAlive; ++i) {
            childAlive = read(fds[0], &acked, sizeof acked) == sizeof acked;
            if (childAlive) lastAcked = acked;
        }
        std::atomic<int> turns{0};
        while (turns.fetch_add(1, std::memory_order_relaxed) < spinTurns) {
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(childAlive) << "the saving child stopped by itself, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Saves acknowledged between the last read and the kill.
        while (read(fds[0], &acked, sizeof acked) == sizeof acked) lastAcked = acked;
        close(fds[0]);

        const auto file = dir.path() / PrefsStore::kFileName;
        EXPECT_EQ(test::RawDb(file).Text("PRAGMA integrity_check"), "ok");
        auto store = PrefsStore::Open(dir.path());
        ASSERT_TRUE(store.ok()) << store.error();
        ExpectOneWholeBatch(**store, lastAcked);
        lastAcked = (*store)->GetInt("generation");
    }
}

}  // namespace
}  // namespace prefs_kill_test
}  // namespace bistro::platform
