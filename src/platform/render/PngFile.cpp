/*
 * Moves whole RGBA pictures between memory and disk through the stb coders, turning a refused size
 * or a failed coder call into an Error.
 */
#include "platform/render/PngFile.h"

// The coders themselves are compiled once, in platform/visual/ImageCodec.cpp.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace bistro::platform {

Status WritePng(const std::filesystem::path& file, int width, int height,
                const std::vector<std::uint8_t>& rgba) {
    // The product is taken in std::size_t because it could overflow an int. A 540 x 960 picture
    // must hold 540 * 960 * 4 = 2,073,600 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return Error{"no picture to write"};
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4))
        return Error{"cannot write " + file.string()};
    return Status::Ok();
}

Result<PngImage> ReadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) return Error{"cannot read " + file.string() + ": " + stbi_failure_reason()};
    PngImage image;
    image.width = w;
    image.height = h;
    // Four bytes per pixel whatever `channels` reports, since four were requested; copied before
    // stb's buffer is freed.
    image.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace bistro::platform
