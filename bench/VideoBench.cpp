// The cost of one promotional video frame at the game's picture size: decoding a 540x960
// Theora frame and converting it to RGBA, as VideoPlayer does once per shown frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "platform/video/TheoraEncoder.h"
#include "platform/video/TheoraVideo.h"

namespace video_bench {

using namespace bistro::platform;

// Moving colour bands: a picture that changes everywhere from frame to frame, as a game's
// footage does, rather than a flat colour the codec skips.
std::uint32_t Bands(int frame, int x, int y) {
    const int r = (x * 3 + frame * 17) & 255, g = (y * 2 + frame * 5) & 255,
              b = ((x ^ y) + frame * 11) & 255;
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

void BM_DecodeVideoFrame540x960(benchmark::State& state) {
    constexpr int kFrames = 48;
    const std::string bytes = EncodeTheora(540, 960, kFrames, 24, Bands);
    auto video = TheoraVideo::Open(bytes);
    if (!video) {
        state.SkipWithError(video.error().c_str());
        return;
    }
    VideoFrame frame;
    for (auto _ : state) {
        if (!(*video)->NextFrame(frame)) {
            state.PauseTiming();
            (void)(*video)->Rewind();
            state.ResumeTiming();
            (*video)->NextFrame(frame);
        }
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.counters["bytes/frame"] = static_cast<double>(bytes.size()) / kFrames;
}
BENCHMARK(BM_DecodeVideoFrame540x960)->Unit(benchmark::kMillisecond);

}  // namespace video_bench
