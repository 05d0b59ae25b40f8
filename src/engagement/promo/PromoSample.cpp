/*
 * Paints one made-up promoted game pixel by pixel and leaves it on disk in the state a finished
 * download would. Paint gives the colour of a pixel at a moment t; the banner is the last moment,
 * and the video runs through from first to last. WritePromoSample stores the banner, the video and
 * then the index through PromoMediaFolder, and stops at the first failure with its reason.
 */
#include "engagement/promo/PromoSample.h"

#include <cmath>
#include <cstdint>

#include "engagement/promo/PromoIndex.h"
#include "engagement/promo/PromoMediaFolder.h"
#include "platform/video/TheoraEncoder.h"
#include "platform/visual/ImageCodec.h"

namespace bistro::engagement {

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Blends two 0xRRGGBB colours channel by channel; t must stay within 0 to 1, or a channel could
// spill into its neighbour. Half way from red 0xF6 (246) to 0x8A (138) gives 192.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, float t) {
    const auto ch = [&](int s) {
        const float x = static_cast<float>((a >> s) & 255), y = static_cast<float>((b >> s) & 255);
        return static_cast<std::uint32_t>(std::lround(x + (y - x) * t)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

// A bowl of noodles on a warm backdrop; `t` (0..1) slides the chopsticks and the steam.
std::uint32_t Paint(int x, int y, float t) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Shapes are painted back to front: a later test overwrites c, so the order of the tests is
    // the stacking order.
    std::uint32_t c = Mix(0xF6A04D, 0x8A3B1E, fy / kHeight);
    const float cx = kWidth * 0.5f, cy = kHeight * 0.52f;
    const float dx = fx - cx, dy = fy - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r < 220.0f) c = 0xF4EEE4;                                             // plate
    if (r < 170.0f && dy > -30.0f) c = 0xC8322A;                              // bowl
    if (std::abs(dy + 30.0f) < 14.0f && std::abs(dx) < 170.0f) c = 0xFFD46B;  // noodles
    // Chopsticks, sliding in.
    const float shift = 80.0f * (1.0f - t);
    for (float off : {0.0f, 34.0f}) {
        // u runs along the stick and v across it, by the unit direction (0.6, 0.8). The offset of
        // 34 moves the second stick 34 * 0.6 = 20.4 pixels across, clear of the first, which is 14
        // wide.
        const float u = (fx - 250.0f - shift) * 0.6f + (fy - 300.0f + off) * 0.8f;
        const float v = -(fx - 250.0f - shift) * 0.8f + (fy - 300.0f + off) * 0.6f;
        if (u > 0.0f && u < 300.0f && std::abs(v) < 7.0f) c = 0x5A3416;
    }
    // Steam rising.
    for (int k = 0; k < 3; ++k) {
        const float sx = cx - 80.0f + 80.0f * static_cast<float>(k) +
                         18.0f * std::sin(fy * 0.05f + t * 6.0f + static_cast<float>(k));
        const float top = cy - 260.0f - 60.0f * t;
        if (fy > top && fy < cy - 180.0f && std::abs(fx - sx) < 9.0f) c = Mix(c, 0xFFFFFF, 0.6f);
    }
    // A play bar near the bottom.
    if (fy > kHeight * 0.8f && fy < kHeight * 0.8f + 90.0f && std::abs(fx - cx) < 200.0f)
        c = 0x2E9E5B;
    // Its play sign: a triangle pointing right.
    const float mid = kHeight * 0.8f + 45.0f;
    // The half height shrinks from 52 * 0.55 = 28.6 pixels at the left edge to 0 at the tip.
    if (fx > cx - 22.0f && fx < cx + 30.0f && std::abs(fy - mid) < (cx + 30.0f - fx) * 0.55f)
        c = 0xFFFFFF;
    return c;
}

}  // namespace

platform::Status WritePromoSample(const std::filesystem::path& saveDir) {
    engagement::VideoData entry;
    // The identifier and videoUrl name the files, so they are set before a path is asked for.
    entry.identifier = "org.bistro.sample.noodles";
    entry.title = "Noodle Stand";
    entry.videoUrl = "https://example.org/noodles.ogv";
    entry.imageUrl = "https://example.org/noodles.png";
    entry.appUrl = "https://example.org/noodles";
    entry.modifiedDate = "2027-01-01";
    const engagement::PromoMediaFolder folder(saveDir);

    platform::PixelTexture banner;
    banner.width = kWidth;
    banner.height = kHeight;
    banner.rgba.reserve(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint32_t c = Paint(x, y, 1.0f);
            banner.rgba.insert(banner.rgba.end(), {static_cast<std::uint8_t>(c >> 16),
                                                   static_cast<std::uint8_t>(c >> 8),
                                                   static_cast<std::uint8_t>(c), 255});
        }
    auto png = platform::EncodePng(banner);
    if (!png) return platform::Error{png.error()};
    if (auto st = folder.Store(folder.BannerPath(entry), png.value()); !st.ok()) return st;

    constexpr int kFrames = 24, kFps = 12;
    const std::string video =
        platform::EncodeTheora(kWidth, kHeight, kFrames, kFps, [](int frame, int x, int y) {
            // Divided by 23, not 24, so that the last frame reaches t = 1 and matches the banner.
            return Paint(x, y, static_cast<float>(frame) / (kFrames - 1));
        });
    if (video.empty()) return platform::Error{"the sample video did not encode"};
    if (auto st = folder.Store(folder.VideoPath(entry), video); !st.ok()) return st;
    entry.videoFileSize = static_cast<int>(video.size());
    entry.videoLocalUrl = folder.VideoPath(entry).string();
    entry.bannerLocalUrl = folder.BannerPath(entry).string();
    entry.downloadCompleted = true;
    // Written last, so the new index appears only once both media files are in place.
    return folder.Store(folder.IndexPath(), engagement::WritePromoIndex({entry}));
}

}  // namespace bistro::engagement
