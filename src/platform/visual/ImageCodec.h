#pragma once
// Pictures that arrive as bytes from outside (downloaded banners): decoded within a size
// bound, and written back as PNG.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/ui/RawImage.h"

namespace bistro::platform {

// A PNG or JPEG image as RGBA rows from the top. The header is read first, so a picture
// larger than maxSide pixels a side is refused before any of it is decoded.
Result<PixelTexture> DecodeImage(std::string_view bytes, int maxSide);
// The pixels as the bytes of a PNG file.
Result<std::string> EncodePng(const PixelTexture& image);

}  // namespace bistro::platform
