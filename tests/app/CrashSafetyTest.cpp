// The game killed outright (SIGKILL) while it plays and autosaves: the save still opens, is
// sound, keeps everything that had reached the disk before the kill (unchanged, or carried
// further by a later autosave) and the next launch plays on from it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace crash_safety_test {

namespace fs = std::filesystem;

namespace {

struct Stored {
    int type;  // as the store's type column holds it: 0 int, 1 float, 2 string
    std::string text;
    bool operator==(const Stored&) const = default;
};
using Rows = std::map<std::string, Stored>;

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The rows a reader sees at this moment, through its own read-only connection (one read
// transaction, so one whole autosave); none while the file or its table does not exist yet.
std::optional<Rows> ReadDurable(const fs::path& db) {
    sqlite3* conn = nullptr;
    if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(conn);
        return std::nullopt;
    }
    sqlite3_busy_timeout(conn, 200);
    std::optional<Rows> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(conn, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        Rows read;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            read[key ? key : ""] = {sqlite3_column_int(stmt, 1), value ? value : ""};
        }
        if (rc == SQLITE_DONE) rows = std::move(read);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(conn);
    return rows;
}

std::string IntegrityCheck(const fs::path& db) {
    bistro::test::RawDb raw(db);
    return raw.Text("PRAGMA integrity_check").value_or("<no answer>");
}

// The executable in a child process, its output in a log file; killed and reaped if the
// test leaves early.
class Child {
public:
    Child(const std::vector<std::string>& args, const fs::path& log) {
        std::vector<char*> argv;
        std::string exe = BISTRO_EXE;
        argv.push_back(exe.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
            }
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    // Whether it has ended on its own; `status` then holds its wait status.
    bool Ended() {
        if (reaped_) return true;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
        return reaped_;
    }
    int Kill() {
        kill(pid_, SIGKILL);
        return Wait();
    }
    int Wait() {
        if (!reaped_ && waitpid(pid_, &status_, 0) == pid_) reaped_ = true;
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

int RunToEnd(const std::vector<std::string>& args, const fs::path& log) {
    Child c(args, log);
    const int status = c.Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadLog(const fs::path& log) {
    return bistro::test::ReadBytes(log);
}

bool SavedResourcesReadable(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    return j.is_object() && j.contains("list") && j["list"].is_array();
}

// Everything a reader saw before the kill is still in the store after it, as it was or as a
// later autosave moved it on: ids and dates never change, pads stay unlocked, amounts paid
// only grow until the pad unlocks (then the amount is dropped), saved contents stay readable.
void ExpectKeptOrCarriedOn(const Rows& before, const Rows& after) {
    auto flagSet = [&](const std::string& key) {
        auto it = after.find(key);
        return it != after.end() && it->second.text == "1";
    };
    for (const auto& [key, was] : before) {
        SCOPED_TRACE(key);
        auto it = after.find(key);
        if (StartsWith(key, "unlockable_") && it == after.end()) {
            EXPECT_TRUE(flagSet("unlockableUnlocked_" + key.substr(11)))
                << "paid amount lost, pad not unlocked";
            continue;
        }
        ASSERT_NE(it, after.end()) << "lost by the kill";
        const Stored& now = it->second;
        EXPECT_EQ(now.type, was.type);
        if (StartsWith(key, "resources_")) {
            EXPECT_TRUE(SavedResourcesReadable(now.text)) << now.text;
        } else if (StartsWith(key, "itemCount_")) {
            EXPECT_GE(std::atoi(now.text.c_str()), 0);
        } else if (StartsWith(key, "unlockable_")) {
            EXPECT_GE(std::atoi(now.text.c_str()), std::atoi(was.text.c_str()));
        } else if (StartsWith(key, "unlockableUnlocked") || key == "sessionCount" ||
                   key == "firstLaunchDate" || key == "CurrentWorldIndex") {
            EXPECT_EQ(now, was);
        }
    }
}

TEST(CrashSafety, KilledWhilePlayingTheSaveOpensSoundAndPlaysOn) {
    static constexpr const char* kPurse = "resources_w1_cash";
    bistro::test::TempDir save;
    bistro::test::TempDir logs;
    const fs::path db = save.path() / bistro::platform::PrefsStore::kFileName;
    std::mt19937 random(20261223);
    constexpr auto kMaxWait = std::chrono::seconds(90);
    {
        // Cash to spend, so that the rounds have pads paid and unlocked to lose.
        auto seeded = bistro::platform::PrefsStore::Open(save.path());
        ASSERT_TRUE(seeded.ok()) << seeded.error();
        (*seeded)->SetString(kPurse, R"({"list":[{"id":"cash","count":400}]})");
        ASSERT_TRUE((*seeded)->Save());
    }
    bool unlocksAtStake = false;

    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path log = logs.path() / ("play" + std::to_string(round) + ".log");
        const std::optional<Rows> atStart = ReadDurable(db);
        ASSERT_TRUE(atStart && atStart->count(kPurse));
        const std::string startPurse = atStart->at(kPurse).text;
        // Each launch counts a session: the kill round's run is session 2r+1, its follow-up 2r+2.
        const std::string session = std::to_string(2 * round + 1);
        Child game({"sim", "--world", "1", "--speed", "max", "--seconds", "100000", "--autoplay",
                    "--seed", std::to_string(round + 1), "--save", save.path().string()},
                   log);
        ASSERT_TRUE(game.started());

        // Wait for an autosave of this run: its session count, and the player's purse on disk
        // moved on from what the run started with (so the purse really is autosaved, not only
        // written when the game quits).
        std::optional<Rows> durable;
        const auto deadline = std::chrono::steady_clock::now() + kMaxWait;
        for (;;) {
            if (std::optional<Rows> rows = ReadDurable(db)) {
                auto count = rows->find("sessionCount");
                auto purse = rows->find(kPurse);
                const bool moved = purse != rows->end() && purse->second.text != startPurse;
                if (moved && count != rows->end() && count->second.text == session) {
                    durable = std::move(rows);
                    break;
                }
            }
            ASSERT_FALSE(game.Ended()) << "the game ended before it autosaved:\n" << ReadLog(log);
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no autosave seen:\n"
                                                                  << ReadLog(log);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Into the middle of the following autosaves, at a different moment each round.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
        ASSERT_FALSE(game.Ended()) << ReadLog(log);
        const int status = game.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << ReadLog(log);

        {
            auto opened = bistro::platform::PrefsStore::Open(save.path());
            ASSERT_TRUE(opened.ok()) << opened.error();
        }
        EXPECT_EQ(IntegrityCheck(db), "ok");
        std::optional<Rows> after = ReadDurable(db);
        ASSERT_TRUE(after.has_value());
        ExpectKeptOrCarriedOn(*durable, *after);
        for (const auto& [key, value] : *durable)
            unlocksAtStake = unlocksAtStake || StartsWith(key, "unlockableUnlocked_");

        const fs::path next = logs.path() / ("next" + std::to_string(round) + ".log");
        ASSERT_EQ(
            RunToEnd({"sim", "--seconds", "1", "--speed", "max", "--save", save.path().string()},
                     next),
            0)
            << ReadLog(next);
        after = ReadDurable(db);
        ASSERT_TRUE(after.has_value());
        ASSERT_TRUE(after->count("sessionCount"));
        EXPECT_EQ(after->at("sessionCount").text, std::to_string(2 * round + 2))
            << "the next launch played on this save";
        EXPECT_EQ(IntegrityCheck(db), "ok");
    }
    EXPECT_TRUE(unlocksAtStake) << "no kill came after an unlock had been saved";
}

}  // namespace

}  // namespace crash_safety_test
