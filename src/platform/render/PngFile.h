#pragma once
// Writes RGBA pixels (rows from the top) as a PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Result.h"

namespace bistro::platform {

Status WritePng(const std::filesystem::path& file, int width, int height,
                const std::vector<std::uint8_t>& rgba);

}  // namespace bistro::platform
