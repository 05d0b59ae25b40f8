#pragma once
// Writes small WAV files for the audio tests, in a folder removed with the object.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace bistro::test {

struct WavSpec {
    int channels = 1;
    int sampleRate = 22050;
    int bitsPerSample = 16;
    std::uint32_t frames = 0;
    // An odd-sized chunk before "data" (as metadata writers add), padded as RIFF requires.
    bool extraChunk = false;
    // Bytes of sample data actually written; the header still claims all frames.
    std::int64_t truncateDataTo = -1;
};

class TempAudioDir {
public:
    TempAudioDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("bistro-audio-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempAudioDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempAudioDir(const TempAudioDir&) = delete;
    TempAudioDir& operator=(const TempAudioDir&) = delete;

    std::filesystem::path Write(const std::string& name, const WavSpec& spec) const {
        std::filesystem::path file = path / name;
        const std::uint32_t blockAlign =
            static_cast<std::uint32_t>(spec.channels * spec.bitsPerSample / 8);
        const std::uint32_t dataSize = spec.frames * blockAlign;
        std::vector<char> out;
        auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&](std::uint32_t v) {
            for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        tag("RIFF");
        u32(0);  // patched below
        tag("WAVE");
        tag("fmt ");
        u32(16);
        u16(1);
        u16(static_cast<std::uint32_t>(spec.channels));
        u32(static_cast<std::uint32_t>(spec.sampleRate));
        u32(static_cast<std::uint32_t>(spec.sampleRate) * blockAlign);
        u16(blockAlign);
        u16(static_cast<std::uint32_t>(spec.bitsPerSample));
        if (spec.extraChunk) {
            tag("LIST");
            u32(5);
            out.insert(out.end(), {'I', 'N', 'F', 'O', 'x', '\0'});
        }
        tag("data");
        u32(dataSize);
        const std::uint32_t written =
            spec.truncateDataTo >= 0 ? static_cast<std::uint32_t>(spec.truncateDataTo) : dataSize;
        // A quiet square wave: real samples, so a decoder has something to decode.
        for (std::uint32_t i = 0; i < written; ++i)
            out.push_back(static_cast<char>((i / 64) % 2 ? 8 : -8));
        const std::uint32_t riffSize = static_cast<std::uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i)
            out[4 + static_cast<std::size_t>(i)] = static_cast<char>((riffSize >> (8 * i)) & 0xFF);
        std::ofstream(file, std::ios::binary)
            .write(out.data(), static_cast<std::streamsize>(out.size()));
        return file;
    }

    std::filesystem::path path;
};

}  // namespace bistro::test
