#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/video/TheoraEncoder.h"
#include "platform/video/TheoraVideo.h"

namespace theora_video_test {

using bistro::platform::TheoraVideo;
using bistro::platform::VideoFrame;

namespace {

// The colour of the frame's centre pixel, within the codec's loss of a flat colour.
void ExpectCentre(const VideoFrame& f, int r, int g, int b) {
    const std::size_t at = (static_cast<std::size_t>(f.height / 2) * f.width + f.width / 2) * 4;
    EXPECT_NEAR(f.rgba[at], r, 14);
    EXPECT_NEAR(f.rgba[at + 1], g, 14);
    EXPECT_NEAR(f.rgba[at + 2], b, 14);
    EXPECT_EQ(f.rgba[at + 3], 255);
}

TEST(TheoraVideoTest, DecodesEveryFrameOfAnEncodedVideoInOrder) {
    // A picture size that is not a multiple of the codec's 16-pixel blocks.
    auto video = TheoraVideo::Open(bistro::platform::EncodeFlatColours(70, 38, 4, 10));
    ASSERT_TRUE(video.ok()) << video.error();
    EXPECT_EQ((*video)->width(), 70);
    EXPECT_EQ((*video)->height(), 38);
    EXPECT_DOUBLE_EQ((*video)->framesPerSecond(), 10.0);
    VideoFrame f;
    ASSERT_TRUE((*video)->NextFrame(f));
    EXPECT_EQ(f.width, 70);
    EXPECT_EQ(f.rgba.size(), 70u * 38u * 4u);
    ExpectCentre(f, 0xE0, 0x20, 0x20);
    ASSERT_TRUE((*video)->NextFrame(f));
    ExpectCentre(f, 0x20, 0xC0, 0x40);
    EXPECT_DOUBLE_EQ(f.time, 0.1);
    ASSERT_TRUE((*video)->NextFrame(f));
    ExpectCentre(f, 0x20, 0x40, 0xE0);
    ASSERT_TRUE((*video)->NextFrame(f));
    ExpectCentre(f, 0xE0, 0x20, 0x20);
    EXPECT_FALSE((*video)->NextFrame(f));
    EXPECT_TRUE((*video)->error().empty());

    ASSERT_TRUE((*video)->Rewind().ok());
    ASSERT_TRUE((*video)->NextFrame(f));
    EXPECT_DOUBLE_EQ(f.time, 0.0);
    ExpectCentre(f, 0xE0, 0x20, 0x20);
}

TEST(TheoraVideoTest, KeepsRowsFromTheTop) {
    const std::string bytes = bistro::platform::EncodeTheora(
        32, 32, 1, 5, [](int, int, int y) { return y < 16 ? 0xF0F0F0u : 0x101010u; });
    auto video = TheoraVideo::Open(bytes);
    ASSERT_TRUE(video.ok()) << video.error();
    VideoFrame f;
    ASSERT_TRUE((*video)->NextFrame(f));
    EXPECT_GT(f.rgba[(4 * 32 + 16) * 4], 200);  // row 4: the light top half
    EXPECT_LT(f.rgba[(28 * 32 + 16) * 4], 60);  // row 28: the dark bottom half
}

TEST(TheoraVideoTest, RefusesWhatIsNotAWholeTheoraStream) {
    const std::string whole = bistro::platform::EncodeFlatColours(48, 32, 3, 10);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case refused[] = {
        {"empty", ""},
        {"not Ogg", std::string(4096, 'x')},
        {"headers cut", whole.substr(0, 60)},
    };
    for (const Case& c : refused) {
        auto video = TheoraVideo::Open(c.bytes);
        ASSERT_FALSE(video.ok()) << c.what;
        EXPECT_FALSE(video.error().empty()) << c.what;
    }
    // Cut inside the frames: what arrived plays, then the video ends; it never reads past.
    const std::string busy =
        bistro::platform::EncodeTheora(160, 120, 20, 10, [](int frame, int x, int y) {
            return static_cast<std::uint32_t>(((x * 7 + frame * 29) & 255) << 16 |
                                              ((y * 5) & 255) << 8 | ((x ^ y ^ frame) * 9 & 255));
        });
    auto video = TheoraVideo::Open(busy.substr(0, busy.size() / 2));
    ASSERT_TRUE(video.ok()) << video.error();
    VideoFrame f;
    int frames = 0;
    while ((*video)->NextFrame(f)) ++frames;
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 20);
    // Damaged bytes inside a frame decode as something or end the video, never crash.
    std::string damaged = whole;
    for (std::size_t i = damaged.size() / 2; i < damaged.size(); i += 7) damaged[i] ^= 0x5A;
    auto hurt = TheoraVideo::Open(damaged);
    if (hurt.ok()) {
        while ((*hurt)->NextFrame(f)) EXPECT_EQ(f.rgba.size(), 48u * 32u * 4u);
    }
}

}  // namespace
}  // namespace theora_video_test
