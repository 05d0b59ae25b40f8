// Cost of a remote settings document: reading the parameters of a document with many
// members, and a fetch from a file, both what the worker spends reading and parsing it and
// what the main thread spends (the fetch call, the delivery of its result, its activation). The
// ordered reading that the game used before is kept as the reference it is measured against: its
// member search makes the time grow with the square of the member count.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedFile.h"
#include "platform/data/BoundedJson.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/sdk/RemoteConfigService.h"

namespace {

using bistro::platform::JsonLimits;
namespace fs = std::filesystem;

std::string ManyMembers(std::int64_t count) {
    std::string doc = "{";
    for (std::int64_t i = 0; i < count; ++i)
        doc += (i ? ",\"member" : "\"member") + std::to_string(i) + "\":0";
    return doc + "}";
}

void BM_RemoteParametersOfManyMembers(benchmark::State& state) {
    const std::string doc = ManyMembers(state.range(0));
    for (auto _ : state) {
        auto parsed = bistro::platform::ParseRemoteParameters(doc);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Up to the cap: one value more is refused.
BENCHMARK(BM_RemoteParametersOfManyMembers)
    ->Arg(1000)
    ->Arg(static_cast<std::int64_t>(JsonLimits::Remote().maxValues) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_OrderedReadingOfManyMembers(benchmark::State& state) {
    const std::string doc = ManyMembers(state.range(0));
    for (auto _ : state) {
        auto parsed = nlohmann::ordered_json::parse(doc);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OrderedReadingOfManyMembers)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

// A scratch folder holding one remote document, removed at the end.
class RemoteFile {
public:
    RemoteFile() {
        std::string dir = fs::temp_directory_path() / "bistro-remote-bench-XXXXXX";
        if (mkdtemp(dir.data())) dir_ = dir;
    }
    ~RemoteFile() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    RemoteFile(const RemoteFile&) = delete;
    RemoteFile& operator=(const RemoteFile&) = delete;

    bool ok() const { return !dir_.empty(); }
    fs::path path() const { return dir_ / "remote.json"; }

    // A document of parameters, blank-padded to exactly the size bound.
    std::size_t WriteAtTheBound() const {
        std::string doc = R"({"interstitial": ")" + std::string(60000, 'x') + R"("})";
        while (doc.size() + 70000 < JsonLimits::Remote().maxBytes)
            doc.insert(1, R"("p)" + std::to_string(doc.size()) + R"(": ")" +
                              std::string(60000, 'x') + R"(", )");
        doc.append(JsonLimits::Remote().maxBytes - doc.size(), ' ');
        std::ofstream(path(), std::ios::binary) << doc;
        return doc.size();
    }
    // A file of `bytes` that takes no disk (a hole), as a wrong path might name.
    void WriteSparse(std::uintmax_t bytes) const {
        std::ofstream(path(), std::ios::binary).close();
        fs::resize_file(path(), bytes);
    }

private:
    fs::path dir_;
};

// What the worker spends on a file at the size bound: the read and the parse (all of which
// a fetch once spent on the main thread).
void BM_RemoteFileReadAtTheSizeBound(benchmark::State& state) {
    RemoteFile file;
    if (!file.ok()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::size_t bytes = file.WriteAtTheBound();
    for (auto _ : state) {
        auto text = bistro::platform::ReadBoundedFile(file.path(), JsonLimits::Remote().maxBytes);
        auto parsed = bistro::platform::ParseRemoteParameters(text.value());
        if (!parsed) state.SkipWithError(parsed.error().c_str());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RemoteFileReadAtTheSizeBound)->Unit(benchmark::kMillisecond);

// The CPU time of the calling thread, in seconds: what the main thread itself spends, apart
// from the time another thread (or another process) has the core.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a fetch from a file costs the main thread: the Fetch call and the delivery of its
// result at the start of a frame, in the main thread's own CPU time. The wait for the worker
// between them is not counted. Arg 0: a file at the size bound; arg 1: a 70 MB file (refused
// by its size, unread).
void BM_RemoteFileFetchMainThread(benchmark::State& state) {
    RemoteFile file;
    if (!file.ok()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const bool atTheBound = state.range(0) == 0;
    if (atTheBound) {
        file.WriteAtTheBound();
    } else {
        file.WriteSparse(70'000'000);
    }
    bistro::platform::Application app;
    bistro::platform::DesktopRemoteConfigService service(app, file.path().string());
    bistro::platform::MainThreadDispatcher& dispatcher =
        bistro::platform::MainThreadDispatcher::Of(app);
    bistro::platform::Log::SetQuiet(true);  // the refusal's warning at every fetch
    for (auto _ : state) {
        bool answered = false;
        bool fetched = false;
        double mainThread = -ThreadSeconds();
        service.Fetch([&](bool ok) {
            answered = true;
            fetched = ok;
        });
        mainThread += ThreadSeconds();
        while (dispatcher.pendingCount() == 0) std::this_thread::yield();
        mainThread -= ThreadSeconds();
        dispatcher.RunPending();
        service.Activate();
        mainThread += ThreadSeconds();
        if (!answered || fetched != atTheBound) state.SkipWithError("unexpected fetch outcome");
        state.SetIterationTime(mainThread);
    }
    bistro::platform::Log::SetQuiet(false);
}
BENCHMARK(BM_RemoteFileFetchMainThread)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
