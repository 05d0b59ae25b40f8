#pragma once
// What a WAV file's header says about its sound, read without decoding the samples, so that
// a clip knows its length on machines with no audio device.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace bistro::platform {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;  // frames per second
    int bitsPerSample = 0;
    std::uint64_t frames = 0;
    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
    }
};

// nullopt when the file is missing, is not a RIFF/WAVE file, or lacks its "fmt " or "data"
// chunk. A data chunk cut short by the end of the file counts only the bytes present.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& path);

}  // namespace bistro::platform
