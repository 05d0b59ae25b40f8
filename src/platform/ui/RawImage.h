#pragma once
// An interface image that shows pixels made at run time (a downloaded banner, a video's
// current frame) instead of a built-in sprite. The pixels are shared with whoever makes them:
// the window uploads them again whenever their version changes; headless runs only keep them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

struct PixelTexture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    // Raised by whoever changes the pixels, so the window knows to upload them again.
    std::uint64_t version = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

class RawImage : public Component {
public:
    static constexpr const char* kClassName = "RawImage";

    Color color;
    bool raycastTarget = true;
    // Keeps the picture's proportions inside the rectangle (bars left empty) when on.
    bool preserveAspect = true;

    const std::shared_ptr<const PixelTexture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const PixelTexture> texture) { texture_ = std::move(texture); }

    template <class B>
    static void Describe(B& b) {
        b.Field("color", &RawImage::color);
        b.Field("raycastTarget", &RawImage::raycastTarget);
        b.Field("preserveAspect", &RawImage::preserveAspect);
    }

private:
    std::shared_ptr<const PixelTexture> texture_;
};

}  // namespace bistro::platform
