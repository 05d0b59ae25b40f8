/*
 * Works out a WAV file's format and frame count by walking its RIFF chunks, without reading the
 * samples. ReadWavInfo takes the format from "fmt ", the byte count from "data" and, for
 * compressed formats, the frame count from "fact", and steps over other chunks by their size. The
 * walk ends at "data" once the format is known; if "data" comes first, it goes on to look for "fmt
 * ".
 */
#include "platform/audio/WavInfo.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace bistro::platform {

namespace {

// WAV numbers are little-endian: bytes 44 AC 00 00 give 0xAC44, which is 44100. Building the value
// by shifts gives the same result on any host byte order.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE") {
        return std::nullopt;
    }

    WavInfo info;
    int blockAlign = 0;
    std::optional<std::uint64_t> dataBytes;
    std::optional<std::uint64_t> factFrames;  // compressed formats state their frame count
    std::uint16_t format = 0;
    bool haveFmt = false;
    std::array<unsigned char, 8> head{};
    while (in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        const std::uint32_t size = U32(head.data() + 4);
        const std::streamoff body = in.tellg();
        if (id == "fmt " && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            format = U16(fmt.data());
            info.channels = U16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(U32(fmt.data() + 4));
            blockAlign = U16(fmt.data() + 12);
            info.bitsPerSample = U16(fmt.data() + 14);
            haveFmt = true;
        } else if (id == "fact" && size >= 4) {
            std::array<unsigned char, 4> n{};
            if (!in.read(reinterpret_cast<char*>(n.data()), n.size())) return std::nullopt;
            factFrames = U32(n.data());
        } else if (id == "data") {
            const std::uint64_t present =
                static_cast<std::uint64_t>(std::max<std::streamoff>(0, fileSize - body));
            // A declared size that runs past the end of the file is cut to what is there: 1000
            // declared with 600 left counts 600.
            dataBytes = std::min<std::uint64_t>(size, present);
            if (haveFmt) break;
        }
        // Chunks are padded to an even size.
        in.clear();
        // body is the offset just after the 8-byte chunk header, so the jump lands right however
        // much of the chunk was read; a size of 5 skips 6 bytes.
        in.seekg(body + static_cast<std::streamoff>(size) + (size & 1u));
    }
    if (!haveFmt || !dataBytes || info.sampleRate <= 0) return std::nullopt;
    constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    const bool plain = format == kPcm || format == kFloat || format == kExtensible;
    if (!plain && factFrames) {
        info.frames = *factFrames;
    } else if (blockAlign > 0) {
        // For PCM one block holds one sample of every channel: 176400 bytes in blocks of 4 are
        // 44100 frames.
        info.frames = *dataBytes / static_cast<std::uint64_t>(blockAlign);
    } else {
        return std::nullopt;
    }
    return info;
}

}  // namespace bistro::platform
