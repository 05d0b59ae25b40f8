#pragma once
// PNG files of RGBA pixels, rows from the top (as GlRenderer::ReadPixels gives them).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Result.h"

namespace bistro::platform {

Status WritePng(const std::filesystem::path& file, int width, int height,
                const std::vector<std::uint8_t>& rgba);

struct PngImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
// Any PNG, converted to RGBA.
Result<PngImage> ReadPng(const std::filesystem::path& file);

}  // namespace bistro::platform
