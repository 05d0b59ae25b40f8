#pragma once
// A sound file as a data asset. The samples are decoded by the audio output the first time
// the clip plays; the length is known before that (from the WAV header), so that a source
// plays for the same game time whether or not a device exists.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Asset.h"

namespace bistro::platform {

class AudioClip : public Asset {
public:
    static constexpr const char* kClassName = "AudioClip";

    // Under the data folder's audio/ (or an absolute path). Empty for a clip made in code.
    std::string file;

    // Seconds. Read from the WAV header on first use; other formats are decoded once by the
    // audio output; 0, with one warning, when neither tells.
    float length() const;
    // For clips made in code (tests, tools) that have no file, or to override the header.
    void SetLength(float seconds) { length_ = seconds < 0.0f ? 0.0f : seconds; }

    // The file this clip plays; empty when it has none.
    std::filesystem::path ResolvedPath() const;

    template <class B>
    static void Describe(B& b) {
        b.Field("file", &AudioClip::file);
        b.Rule("file", "must name a sound file",
               [](const AudioClip& c) { return !c.file.empty(); });
    }

private:
    mutable std::optional<float> length_;
};

}  // namespace bistro::platform
