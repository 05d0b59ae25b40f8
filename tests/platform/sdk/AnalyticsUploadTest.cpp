/*
 * Events go from logs on disk to a local collector through an AnalyticsUploader, while the tests
 * disturb the path with an outage, refusals, a stalled request and killed processes. The test
 * thread records, flushes and runs frames as it waits; the uploader works on a thread of its own.
 * A batch may arrive more than once, so the checks compare the deduplicated arrivals with the
 * numbers 1..n and look at the raw order separately. An uploader is handed raw pointers to its
 * sinks, so a sink must outlive it. The last test is the body of the child process that the kill
 * test starts.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AnalyticsUploader.h"
#include "platform/sdk/DesktopAnalytics.h"
#include "testkit/AnalyticsCollector.h"

extern char** environ;

namespace analytics_upload_test {

using namespace bistro::platform;
using bistro::test::AnalyticsCollector;
using bistro::test::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr const char* kId = "0123456789abcdef0123456789abcdef";
// Names the save directory for the child process. Its presence is also what lets the child test
// run instead of being skipped.
constexpr const char* kChildDirVariable = "BISTRO_TEST_ANALYTICS_CHILD_DIR";

// The outage the tests sit through: short by default so the suite stays quick;
// BISTRO_TEST_OUTAGE_SECONDS=10 runs them across a ten-second outage.
double OutageSeconds() {
    const char* text = std::getenv("BISTRO_TEST_OUTAGE_SECONDS");
    // atof gives 0 for text that is not a number, so an unset, unreadable, zero or negative value
    // falls back to one second.
    const double v = text ? std::atof(text) : 0.0;
    return v > 0.0 ? v : 1.0;
}

AnalyticsUploadSettings QuickRetries(const std::string& url) {
    AnalyticsUploadSettings s;
    s.url = url;
    s.pollSeconds = 0.02;
    s.retrySeconds = 0.05;
    s.maxRetrySeconds = 0.4;
    s.timeoutSeconds = 2.0;
    // Smaller than the 60 events the outage test starts with, so those need at least two batches
    // and the order between batches is tested as well.
    s.maxBatchEvents = 40;
    return s;
}

template <class Pred>
bool WaitUntil(Application& app, Pred done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the clock, so one that already holds returns true without
    // running a frame, and one that comes true during the last sleep still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.Frame(0.01f);  // the uploader's warnings reach the log here
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The sequence numbers arrived are the numbers 1..n in order, each once after dedup, and
// every batch came in order: a number is never more than one past the highest before it.
void ExpectInOrderNothingLost(const AnalyticsCollector& server, const std::string& service,
                              std::uint64_t n) {
    const auto unique = server.Deduplicated(service);
    ASSERT_EQ(unique.size(), n) << service;
    for (std::uint64_t i = 0; i < n; ++i) ASSERT_EQ(unique[i].seq, i + 1) << service;
    std::uint64_t highest = 0;
    // The raw arrivals may repeat but not skip. The order 1, 2, 3, 2, 3, 4 passes, because no
    // number exceeds the highest so far by more than one; 1, 2, 4 fails at 4, since 4 > 2 + 1.
    for (const auto& r : server.received()) {
        if (r.service != service) continue;
        ASSERT_LE(r.seq, highest + 1) << service << ": a gap, or a batch out of order";
        highest = std::max(highest, r.seq);
    }
}

std::unique_ptr<FileAnalyticsSink> Sink(const fs::path& root, const char* service) {
    auto sink = FileAnalyticsSink::Open(root, service, kId);
    EXPECT_TRUE(sink.ok()) << sink.error();
    return std::move(sink).value();
}

TEST(AnalyticsUpload, BatchesArriveInOrderWithNothingLostAcrossAnOutage) {
    TempDir dir;
    Application app;
    AnalyticsCollector server;
    auto firebase = Sink(dir.path(), "Firebase");
    auto kochava = Sink(dir.path(), "Kochava");
    // The uploader is declared after both sinks and so is destroyed before them, which keeps its
    // pointers valid. The order of the list gives the index for sentSeq: 0 is Firebase and 1 is
    // Kochava.
    AnalyticsUploader uploader(QuickRetries(server.Url()), {firebase.get(), kochava.get()},
                               MainThreadDispatcher::Of(app).queue());
    for (int i = 0; i < 60; ++i) {
        firebase->Record("event", "Before");
        kochava->Record("event", "Before");
    }
    firebase->Flush();
    kochava->Flush();
    // Only Kochava is waited for. Firebase events still unsent at this point go through the outage
    // too, and the final check covers them.
    ASSERT_TRUE(WaitUntil(
        app, [&] { return server.Deduplicated("Kochava").size() == 60; }, 10));

    server.GoDown();
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(OutageSeconds());
    int during = 0;
    while (std::chrono::steady_clock::now() < until) {
        firebase->Record("event", "During");
        kochava->Record("event", "During");
        firebase->Flush();
        kochava->Flush();
        ++during;
        app.Frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(uploader.failedAttempts(), 0u) << "the outage was never felt";
    server.GoUp();
    // Each round of the loop records one event per service, so 80 rounds make 140 the last number
    // for both.
    const std::uint64_t total = 60 + static_cast<std::uint64_t>(during);
    ASSERT_TRUE(WaitUntil(
        app, [&] { return uploader.sentSeq(0) == total && uploader.sentSeq(1) == total; }, 30));
    ExpectInOrderNothingLost(server, "Firebase", total);
    ExpectInOrderNothingLost(server, "Kochava", total);
}

TEST(AnalyticsUpload, ARefusedBatchIsSentAgainUntilTheServerTakesIt) {
    TempDir dir;
    Application app;
    AnalyticsCollector server;
    server.SetStatus(503);
    auto sink = Sink(dir.path(), "Firebase");
    AnalyticsUploader uploader(QuickRetries(server.Url()), {sink.get()});
    for (int i = 0; i < 10; ++i) sink->Record("event", "E");
    sink->Flush();
    // Two failures show that the batch was tried again after the first refusal. A refused batch
    // must not move sentSeq, or its events would be skipped once the server recovers.
    ASSERT_TRUE(WaitUntil(
        app, [&] { return uploader.failedAttempts() >= 2; }, 10));
    EXPECT_EQ(uploader.sentSeq(0), 0u);
    server.SetStatus(200);
    ASSERT_TRUE(WaitUntil(
        app, [&] { return uploader.sentSeq(0) == 10; }, 10));
    ExpectInOrderNothingLost(server, "Firebase", 10);
}

TEST(AnalyticsUpload, AStalledServerHoldsOnlyTheUploadersThread) {
    TempDir dir;
    Application app;
    AnalyticsCollector server;
    server.SetStalled(true);
    auto sink = Sink(dir.path(), "Firebase");
    {
        // The uploader gets a scope of its own so that it ends while the server still holds its
        // request. The sink lives on outside, and a second uploader continues from it.
        AnalyticsUploader uploader(QuickRetries(server.Url()), {sink.get()});
        sink->Record("event", "First");
        sink->Flush();
        ASSERT_TRUE(WaitUntil(
            app, [&] { return server.heldRequests() == 1; }, 10));
        // While the server holds the request, events keep going into the log at once.
        for (int i = 0; i < 100; ++i) sink->Record("event", "Meanwhile");
        sink->Flush();
        EXPECT_EQ(sink->lastSeq(), 101u);
        EXPECT_EQ(uploader.sentSeq(0), 0u);
        // Ending the uploader cancels the held request; nothing is counted as sent.
    }
    server.SetStalled(false);
    // The first event was never confirmed, so this uploader has to start at number 1 and deliver
    // all 1 + 100 events.
    AnalyticsUploader again(QuickRetries(server.Url()), {sink.get()});
    ASSERT_TRUE(WaitUntil(
        app, [&] { return again.sentSeq(0) == 101; }, 10));
    ExpectInOrderNothingLost(server, "Firebase", 101);
}

// Starts this test program again as a game that records events until it is killed.
pid_t StartEmitter(const fs::path& dir, const std::string& url) {
    // Everything that allocates happens before the fork. In a process with several threads the
    // child may only call async-signal-safe functions until it execs, and execve and _exit are
    // such functions.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildDirVariable) + "=" + dir.string());
    env.push_back(std::string(AnalyticsUploadSettings::kUrlVariable) + "=" + url);
    env.push_back(std::string(AnalyticsUploadSettings::kRetryVariable) + "=0.05,0.4");
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    // These pointers lead into the strings of env, so env must stay unchanged from here until
    // execve has used them. The null at the end marks where the list stops.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AnalyticsUploadChild.RecordsUntilKilled";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        execve(self.c_str(), argv, envp.data());
        // Reached only if execve fails. _exit ends the child without running the parent's exit
        // handlers or going on with the tests in this copy of the process.
        _exit(127);
    }
    return pid;
}

void Kill(pid_t pid) {
    // SIGKILL cannot be caught, so the game gets no chance to flush or clean up. Waiting for it
    // also makes sure that it no longer writes to the log when the next process opens it.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended otherwise";
}

TEST(AnalyticsUpload, NothingIsLostOrDoubledAcrossKillsOfTheGameAndAnOutage) {
    TempDir dir;
    Application app;
    AnalyticsCollector server;
    const auto taken = [&] { return server.Deduplicated("Kochava").size(); };

    pid_t game = StartEmitter(dir.path(), server.Url());
    ASSERT_TRUE(WaitUntil(
        app, [&] { return taken() >= 150; }, 30));
    Kill(game);

    // The next run starts while the server is away, and is killed once it is back.
    server.GoDown();
    game = StartEmitter(dir.path(), server.Url());
    std::this_thread::sleep_for(std::chrono::duration<double>(OutageSeconds()));
    // Counted before the server returns, so the 150 further arrivals must come after the outage.
    const std::size_t beforeBack = taken();
    server.GoUp();
    ASSERT_TRUE(WaitUntil(
        app, [&] { return taken() >= beforeBack + 150; }, 30));
    Kill(game);

    // What the killed runs logged and never sent goes out with the next start.
    const fs::path root = AnalyticsFiles::Root(dir.path());
    // The same root and install id as the game's let this sink pick up the game's own Kochava log.
    // lastSeq is then the number of the last event that survived on disk, which may be higher than
    // anything the server has seen.
    auto sink = FileAnalyticsSink::Open(root, "Kochava", AnalyticsFiles::InstallId(root).value());
    ASSERT_TRUE(sink.ok());
    const std::uint64_t logged = sink.value()->lastSeq();
    AnalyticsUploader flush(QuickRetries(server.Url()), {sink.value().get()});
    ASSERT_TRUE(WaitUntil(
        app, [&] { return flush.sentSeq(0) == logged; }, 30));
    ExpectInOrderNothingLost(server, "Kochava", logged);
    EXPECT_GT(logged, beforeBack + 150);
}

// The killed game of the test above; skipped when run on its own.
TEST(AnalyticsUploadChild, RecordsUntilKilled) {
    const char* dir = std::getenv(kChildDirVariable);
    if (!dir) GTEST_SKIP() << "started by NothingIsLostOrDoubledAcrossKillsOfTheGameAndAnOutage";
    AppConfig config;
    config.saveDir = dir;
    Application app(std::move(config));
    bistro::platform::Log::SetQuiet(true);
    DesktopAnalytics::Of(app);
    // The loop has no end of its own; Kill in the parent process stops it. The upload address and
    // the retry times come from the environment that StartEmitter prepared.
    for (;;) {
        KochavaService::Of(app).SendEvent("Tick");
        app.Frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

}  // namespace analytics_upload_test
