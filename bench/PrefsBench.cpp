// Cost of the preference store's save points and of loading a save at start-up, on a
// real file (WAL, synchronous=NORMAL) in a scratch folder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"

namespace {

using bistro::platform::PrefsStore;
namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = fs::temp_directory_path() / "bistro-prefs-bench-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i) keys.push_back("w1_itemCount_station" + std::to_string(i));
    return keys;
}

// A third each of ints, floats and short JSON-like strings, all different from the
// previous round so that every key counts as changed.
void ChangeAll(PrefsStore& store, const std::vector<std::string>& keys, int round) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const int v = round * 7 + static_cast<int>(i);
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], v);
                break;
            case 1:
                store.SetFloat(keys[i], static_cast<float>(v) * 0.25f);
                break;
            default:
                store.SetString(
                    keys[i], "{\"list\":[{\"id\":\"cash\",\"count\":" + std::to_string(v) + "}]}");
        }
    }
}

void BM_PrefsSaveChangedKeys(benchmark::State& state) {
    ScratchFolder folder;
    auto opened = PrefsStore::Open(folder.path());
    if (!opened.ok()) {
        state.SkipWithError(opened.error().c_str());
        return;
    }
    PrefsStore& store = **opened;
    const auto keys = Keys(static_cast<int>(state.range(0)));
    int round = 0;
    ChangeAll(store, keys, round++);
    store.Save();  // the rows exist: each iteration measures updates, as a running game does
    for (auto _ : state) {
        state.PauseTiming();
        ChangeAll(store, keys, round++);
        state.ResumeTiming();
        if (!store.Save()) state.SkipWithError("Save failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrefsSaveChangedKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PrefsOpen(benchmark::State& state) {
    ScratchFolder folder;
    {
        auto opened = PrefsStore::Open(folder.path());
        if (!opened.ok()) {
            state.SkipWithError(opened.error().c_str());
            return;
        }
        ChangeAll(**opened, Keys(static_cast<int>(state.range(0))), 1);
        (*opened)->Save();
    }
    for (auto _ : state) {
        auto opened = PrefsStore::Open(folder.path());
        benchmark::DoNotOptimize(opened.ok());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrefsOpen)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
