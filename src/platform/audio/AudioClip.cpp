/*
 * Finds a clip's file and its length in seconds. The length comes from the WAV header if that can
 * be read, otherwise from the current application's audio output, and the answer is cached in the
 * clip so later calls touch no file.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::platform {

std::filesystem::path AudioClip::ResolvedPath() const {
    if (file.empty()) return {};
    std::filesystem::path p(file);
    // With no current application there is no data folder to ask for, so a relative path is
    // returned unchanged.
    if (p.is_absolute() || !Application::HasCurrent()) return p;
    const std::filesystem::path& data = Application::Current().dataDir();
    return data.empty() ? std::filesystem::path("audio") / p : data / "audio" / p;
}

float AudioClip::length() const {
    if (length_) return *length_;
    if (file.empty()) {
        length_ = 0.0f;
        return 0.0f;
    }
    const std::filesystem::path path = ResolvedPath();
    if (std::optional<WavInfo> wav = ReadWavInfo(path)) {
        length_ = static_cast<float>(wav->seconds());
    } else if (std::optional<float> decoded =
                   Application::HasCurrent()
                       ? AudioOutput::Of(Application::Current()).DecodedLength(*this)
                       : std::nullopt) {
        length_ = *decoded;
    } else {
        Log::Warning("audio clip \"{}\": cannot tell the length of {}; it plays for 0 seconds",
                     name(), path.string());
        // Caching the failure too is what keeps the warning from repeating on later calls.
        length_ = 0.0f;
    }
    return *length_;
}

}  // namespace bistro::platform
