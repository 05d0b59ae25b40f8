#pragma once
// The folder inside the save folder that holds the promotional media and their local index.
// Every file it touches is named from an application identifier (MediaStem), so a hostile
// index can name nothing outside it; a download is written under a temporary name, checked,
// then renamed into place, so a file under its final name is always a whole one.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engagement/promo/PromoIndex.h"
#include "platform/core/Result.h"

namespace bistro::engagement {

class PromoMediaFolder {
public:
    static constexpr const char* kFolderName = "promo";
    static constexpr const char* kIndexFile = "videoData.json";
    static constexpr const char* kPartSuffix = ".part";
    static constexpr std::size_t kMaxIndexBytes = std::size_t{1} << 20;

    explicit PromoMediaFolder(const std::filesystem::path& saveDir);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path IndexPath() const { return dir_ / kIndexFile; }
    // <stem><extension of video_url>, ".video" when the address has none.
    std::filesystem::path VideoPath(const VideoData& entry) const;
    // <stem>.banner.png
    std::filesystem::path BannerPath(const VideoData& entry) const;

    // Writes `bytes` as `file` (a file directly in this folder): first as file + ".part",
    // then, when its size is what was written (and `expectedSize`, if not 0), renamed over
    // `file`. On any failure the temporary file is removed and `file` is left as it was.
    platform::Status Store(const std::filesystem::path& file, std::string_view bytes,
                           std::size_t expectedSize = 0) const;
    // Removes `file` when it is directly in this folder (a link is removed, not followed).
    void Remove(const std::filesystem::path& file) const;
    // Removes the temporary files a killed run left behind.
    void RemoveLeftovers() const;
    // A whole file of this folder of exactly `size` bytes (any size when 0).
    bool HasFile(const std::filesystem::path& file, std::size_t size = 0) const;

private:
    bool Inside(const std::filesystem::path& file) const;

    std::filesystem::path dir_;
};

}  // namespace bistro::engagement
