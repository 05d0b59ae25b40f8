// Main-thread cost of a remote settings document: reading the parameters of a document with
// many members, and a fetch from a file at the size bound (read and parsed in one frame).
// The ordered reading that the game used before is kept as the reference it is measured
// against: its member search makes the time grow with the square of the member count.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/BoundedFile.h"
#include "platform/data/BoundedJson.h"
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

// A file source at the size bound, as a fetch reads it on the main thread.
void BM_RemoteFileAtTheSizeBound(benchmark::State& state) {
    std::string dir = fs::temp_directory_path() / "bistro-remote-bench-XXXXXX";
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const fs::path file = fs::path(dir) / "remote.json";
    std::string doc = R"({"interstitial": ")" + std::string(60000, 'x') + R"("})";
    while (doc.size() + 70000 < JsonLimits::Remote().maxBytes)
        doc.insert(1, R"("p)" + std::to_string(doc.size()) + R"(": ")" + std::string(60000, 'x') +
                          R"(", )");
    doc.append(JsonLimits::Remote().maxBytes - doc.size(), ' ');
    std::ofstream(file, std::ios::binary) << doc;
    for (auto _ : state) {
        auto text = bistro::platform::ReadBoundedFile(file, JsonLimits::Remote().maxBytes);
        auto parsed = bistro::platform::ParseRemoteParameters(text.value());
        if (!parsed) state.SkipWithError(parsed.error().c_str());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(doc.size()));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_RemoteFileAtTheSizeBound)->Unit(benchmark::kMillisecond);

}  // namespace
