#pragma once
// Plays a local Ogg Theora file into a RawImage on the same object, on the frame's unscaled
// clock (a video runs while the game is paused under it). Raises LoopPointReached when the
// last frame has been shown for its time, then starts over when looping, else stops.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Result.h"
#include "platform/ui/RawImage.h"

namespace bistro::platform {

class TheoraVideo;

class VideoPlayer : public Component {
public:
    static constexpr const char* kClassName = "VideoPlayer";
    // A larger file is refused unread: it could not have come through the HTTP client either.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    std::string url;  // a local file
    bool isLooping = false;

    Event<> LoopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    // Opens `url` and shows its first frame; an error (unreadable file, not a Theora video)
    // leaves the player stopped.
    Status Play();
    void Stop();
    bool isPlaying() const { return video_ != nullptr; }
    // The picture being shown (shared with the RawImage); empty before the first Play.
    const std::shared_ptr<PixelTexture>& frame() const { return frame_; }
    double playTime() const { return playTime_; }

    void Update() override;
    void OnDisabled() override { Stop(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("url", &VideoPlayer::url);
        b.Field("isLooping", &VideoPlayer::isLooping);
        b.Method("Play", &VideoPlayer::PlayFromData);
        b.Method("Stop", &VideoPlayer::Stop);
    }

private:
    void PlayFromData();
    // Decodes the next frame into the shown picture; false at the end.
    bool Advance();

    std::unique_ptr<TheoraVideo> video_;
    std::shared_ptr<PixelTexture> frame_;
    double playTime_ = 0.0;
    double nextFrameTime_ = 0.0;
};

}  // namespace bistro::platform
