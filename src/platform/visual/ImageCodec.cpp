/*
 * Converts between compressed picture bytes and RGBA textures through stb. Decoding checks the
 * byte count, then the header's dimensions, and only then unpacks pixels. Encoding checks that the
 * buffer matches its dimensions and collects the PNG in a string through a callback.
 */
#include "platform/visual/ImageCodec.h"

// The one place stb's image coders are compiled; the window's PNG files use them too.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace bistro::platform {

Result<PixelTexture> DecodeImage(std::string_view bytes, int maxSide) {
    // stb takes the length as an int, so a larger count would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Error{"no picture in the bytes"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return Error{"not a PNG or JPEG picture"};
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return Error{"the picture is " + std::to_string(w) + "x" + std::to_string(h) +
                     ", more than " + std::to_string(maxSide) + " pixels a side"};
    // The final 4 asks for RGBA whatever the file holds; channels still receives the file's own
    // count.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) return Error{"the picture does not decode"};
    PixelTexture out;
    out.width = w;
    out.height = h;
    // Widening w first keeps the product out of int arithmetic.
    out.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * h * 4);
    out.version = 1;
    return out;
}

namespace {
// stb may deliver the file in several pieces, so each is appended to the string passed as context.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
}  // namespace

Result<std::string> EncodePng(const PixelTexture& image) {
    // stb is given no buffer length, so the size must match exactly: a 2x3 picture needs 24 bytes.
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return Error{"no picture to write"};
    std::string out;
    if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4))
        return Error{"the picture does not encode as PNG"};
    return out;
}

}  // namespace bistro::platform
