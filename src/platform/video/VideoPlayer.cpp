/*
 * Streams a video into one shared texture, one decoded frame at a time. Play loads the file and
 * decodes the first frame; Update then adds unscaled time and calls Advance until the next frame
 * is not yet due. Advance needs both the video and the texture to exist, so Play sets them first.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/BoundedFile.h"
#include "platform/video/TheoraVideo.h"

namespace bistro::platform {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

Status VideoPlayer::Play() {
    Stop();
    auto bytes = ReadBoundedFile(url, kMaxFileBytes);
    if (!bytes) return Error{url + ": " + bytes.error()};
    auto video = TheoraVideo::Open(std::move(bytes.value()));
    if (!video) return Error{url + ": " + video.error()};
    video_ = std::move(video.value());
    if (!frame_) frame_ = std::make_shared<PixelTexture>();
    playTime_ = 0.0;
    if (!Advance()) {
        // Copied out before the reset, because the error text belongs to the video being
        // destroyed.
        const std::string why = video_->error().empty() ? "no frame" : video_->error();
        video_.reset();
        return Error{url + ": " + why};
    }
    if (RawImage* image = sceneObject().GetComponent<RawImage>()) image->SetTexture(frame_);
    return Status::Ok();
}

void VideoPlayer::PlayFromData() {
    if (Status st = Play(); !st.ok()) Log::Warning("VideoPlayer: {}", st.error());
}

void VideoPlayer::Stop() {
    video_.reset();
}

bool VideoPlayer::Advance() {
    VideoFrame decoded;
    // The pixel buffer is lent to the decoder for reuse and handed back even when no frame comes.
    decoded.rgba = std::move(frame_->rgba);
    const bool got = video_->NextFrame(decoded);
    frame_->rgba = std::move(decoded.rgba);
    if (!got) return false;
    frame_->width = decoded.width;
    frame_->height = decoded.height;
    ++frame_->version;
    // When the shown frame's time is up: at 25 frames a second, a frame at 0.0 is due for
    // replacement at 0.04.
    nextFrameTime_ = decoded.time + 1.0 / video_->framesPerSecond();
    return true;
}

void VideoPlayer::Update() {
    if (!video_) return;
    playTime_ += app().time().unscaledDeltaTime;
    // At most one decoded frame a game frame is shown; frames that fell behind are decoded
    // and dropped, so a slow frame never leaves the picture behind the clock.
    while (video_ && playTime_ >= nextFrameTime_) {
        if (Advance()) continue;
        if (!video_->error().empty()) Log::Warning("VideoPlayer: {}: {}", url, video_->error());
        // A handler may destroy this component or stop the video, so both are checked before
        // members are used again.
        Ref<VideoPlayer> self(this);
        LoopPointReached.Raise();
        if (!self.Get() || !video_) return;
        if (isLooping && video_->Rewind().ok() && Advance()) {
            playTime_ = 0.0;
            continue;
        }
        video_.reset();
    }
}

}  // namespace bistro::platform
