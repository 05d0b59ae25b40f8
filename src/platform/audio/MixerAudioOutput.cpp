/*
 * Plays clips through SDL_mixer, turning each started sound into a voice id made of a mix channel
 * and the serial of that start. Start and DecodedLength open the device on first need and fetch
 * the clip's chunk from a cache kept by path; Start then claims an idle channel and records the
 * new id in owner. SetGain and Stop look the id up there first, so an id whose channel has passed
 * to a later sound has no effect. Failures come back as an empty Voice or nullopt. Chunks live
 * until the destructor, which halts the channels before freeing them.
 */
#include "platform/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace bistro::platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kFirstMixChannels = 32;
// More sounds at once than this are not heard; the game still counts them as playing.
constexpr int kMaxMixChannels = 256;

int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A voice id carries its mix channel in the low bits and a serial above them, so that a
// channel reused by a later sound no longer answers to the earlier voice.
constexpr std::uint64_t kChannelBits = 16;
// With serial 3 on channel 5 the id is 3 * 65536 + 5 = 196613, and the mask gives back 5.
int ChannelOf(Voice v) {
    return static_cast<int>(v.id & ((1u << kChannelBits) - 1));
}

}  // namespace

struct MixerAudioOutput::Impl {
    std::string preferredDriver;
    std::string driver;
    bool tried = false;
    bool open = false;
    // Raised before use, so the first id is built from 1 and never equals the 0 that marks an
    // unowned channel in owner.
    std::uint64_t serial = 0;
    std::vector<std::uint64_t> owner;  // per mix channel: the voice id that started it
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // by file; nullptr: failed to load

    bool TryOpen(const std::string& name) {
        if (!name.empty())
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name.c_str(), SDL_HINT_OVERRIDE);
        const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The hint only chooses the driver of this initialisation; later ones choose again.
        if (!name.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!initialised) return false;
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        owner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstMixChannels)), 0);
        const char* current = SDL_GetCurrentAudioDriver();
        driver = current ? current : "";
        return true;
    }

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        const std::string path = clip.ResolvedPath().string();
        if (path.empty()) return nullptr;
        // A failed load is cached as nullptr too, so a file that cannot be decoded is tried and
        // warned about once, not at each Start.
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            Log::Warning("audio clip \"{}\": cannot decode {}: {}", clip.name(), path,
                         Mix_GetError());
        chunks.emplace(path, chunk);
        return chunk;
    }

    int FreeChannel() {
        for (;;) {
            for (std::size_t i = 0; i < owner.size(); ++i) {
                // The mixer decides what is idle, so a channel whose sound ended by itself is
                // reused even though owner still names the old voice.
                if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
            }
            if (owner.size() >= kMaxMixChannels) return -1;
            // From 32 the channels double to 64, 128 and 256; when all of those are busy the
            // result is -1 and Start returns an empty Voice.
            const int grown = Mix_AllocateChannels(
                static_cast<int>(std::min<std::size_t>(owner.size() * 2, kMaxMixChannels)));
            owner.resize(static_cast<std::size_t>(grown), 0);
        }
    }

    // The voice's channel while that voice still holds it, else -1.
    int Held(Voice v) const {
        if (!open || !v) return -1;
        const int ch = ChannelOf(v);
        if (ch >= static_cast<int>(owner.size()) || owner[static_cast<std::size_t>(ch)] != v.id)
            return -1;
        return ch;
    }
};

MixerAudioOutput::MixerAudioOutput(std::string driver) : impl_(std::make_unique<Impl>()) {
    impl_->preferredDriver = std::move(driver);
}

MixerAudioOutput::~MixerAudioOutput() {
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : impl_->chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioOutput::Open() {
    Impl& m = *impl_;
    // One attempt per object: after a failure, later calls return false at once instead of trying
    // the drivers again.
    if (m.tried) return m.open;
    m.tried = true;
    if (m.TryOpen(m.preferredDriver)) {
        m.open = true;
        return true;
    }
    // Copied before the dummy attempt, whose own SDL calls may replace the error text.
    const std::string reason = SDL_GetError();
    if (m.preferredDriver != "dummy" && m.TryOpen("dummy")) {
        m.open = true;
        Log::Info("no audio device ({}); mixing on the dummy audio driver", reason);
        return true;
    }
    Log::Info("no audio output ({}); sounds are silent", reason);
    return false;
}

const std::string& MixerAudioOutput::driverName() const {
    return impl_->driver;
}

Voice MixerAudioOutput::Start(const AudioClip& clip, float gain, bool loop) {
    if (!Open()) return Voice{};
    Impl& m = *impl_;
    Mix_Chunk* chunk = m.ChunkFor(clip);
    if (!chunk) return Voice{};
    const int ch = m.FreeChannel();
    if (ch < 0) return Voice{};
    // The volume is set first so that the sound never starts louder than asked.
    Mix_Volume(ch, ToMixVolume(gain));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return Voice{};
    const Voice v{(++m.serial << kChannelBits) | static_cast<std::uint64_t>(ch)};
    m.owner[static_cast<std::size_t>(ch)] = v.id;
    return v;
}

void MixerAudioOutput::SetGain(Voice voice, float gain) {
    if (int ch = impl_->Held(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(gain));
}

void MixerAudioOutput::Stop(Voice voice) {
    Impl& m = *impl_;
    if (int ch = m.Held(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        // With the owner cleared, a second Stop or a late SetGain with this id finds nothing.
        m.owner[static_cast<std::size_t>(ch)] = 0;
    }
}

std::optional<float> MixerAudioOutput::DecodedLength(const AudioClip& clip) {
    if (!Open()) return std::nullopt;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 ||
        channels <= 0) {
        return std::nullopt;
    }
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (bytesPerFrame <= 0) return std::nullopt;
    // The chunk was converted to the output's format on loading, hence the queried spec and not
    // the file's: 352800 bytes of 16-bit stereo at 44100 Hz are 88200 frames, or 2 seconds.
    return static_cast<float>(static_cast<double>(chunk->alen) / bytesPerFrame / frequency);
}

}  // namespace bistro::platform
