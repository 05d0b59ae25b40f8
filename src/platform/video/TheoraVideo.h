#pragma once
// One Ogg Theora video held in memory and decoded frame by frame into RGBA, for the
// promotional videos. The bytes come from outside: the frame size is bounded, and a damaged
// stream ends the video with an error rather than reading past what it holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace bistro::platform {

struct VideoFrame {
    int width = 0, height = 0;       // pixels of the picture
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    double time = 0.0;               // seconds from the start of the video
};

class TheoraVideo {
public:
    static constexpr int kMaxSide = 4096;  // pixels, either side of the coded frame

    // Reads the stream's headers; an error names what is missing or refused.
    static Result<std::unique_ptr<TheoraVideo>> Open(std::string bytes);
    ~TheoraVideo();
    TheoraVideo(const TheoraVideo&) = delete;
    TheoraVideo& operator=(const TheoraVideo&) = delete;

    int width() const;  // pixels of the picture
    int height() const;
    double framesPerSecond() const;

    // Decodes the next frame into `out` (reusing its storage); false at the end of the
    // stream, or when a packet does not decode (then error() says so).
    bool NextFrame(VideoFrame& out);
    // Back to the first frame.
    Status Rewind();
    const std::string& error() const;

private:
    struct Impl;
    explicit TheoraVideo(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bistro::platform
