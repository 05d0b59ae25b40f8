/*
 * Names the promo media files and moves them in and out of one folder. Calls that take a path
 * first put it through Inside, so callers get their paths from VideoPath, BannerPath or IndexPath
 * of the same folder. The folder path is the one piece of state, and Store creates the folder when
 * it is missing. Store reports why it failed; the removals drop their errors and HasFile answers
 * false.
 */
#include "engagement/promo/PromoMediaFolder.h"

#include <fstream>
#include <system_error>

namespace bistro::engagement {

namespace fs = std::filesystem;
using platform::Error;
using platform::Status;

PromoMediaFolder::PromoMediaFolder(const fs::path& saveDir) : dir_(saveDir / kFolderName) {}

fs::path PromoMediaFolder::VideoPath(const VideoData& entry) const {
    std::string ext = UrlExtension(entry.videoUrl);
    // A final name ending in .part would be deleted by RemoveLeftovers, so media from an address
    // ending in /a.part is stored as .video.
    if (ext.empty() || ext == kPartSuffix) ext = ".video";
    return dir_ / (MediaStem(entry.identifier) + ext);
}

fs::path PromoMediaFolder::BannerPath(const VideoData& entry) const {
    return dir_ / (MediaStem(entry.identifier) + ".banner.png");
}

bool PromoMediaFolder::Inside(const fs::path& file) const {
    const std::string name = file.filename().string();
    // The parent is compared as written, without resolving links or dots: dir_/x/../a has the
    // parent dir_/x/.. and is refused.
    return file.parent_path() == dir_ && !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string::npos;
}

Status PromoMediaFolder::Store(const fs::path& file, std::string_view bytes,
                               std::size_t expectedSize) const {
    if (!Inside(file)) return Error{file.string() + ": not in the media folder"};
    if (expectedSize != 0 && bytes.size() != expectedSize)
        return Error{"received " + std::to_string(bytes.size()) + " bytes of " +
                     std::to_string(expectedSize)};
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return Error{dir_.string() + ": " + ec.message()};
    const fs::path part = file.string() + kPartSuffix;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes are handed to the file here, so a full disk can show in the test below.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(part, ec);
            return Error{part.string() + ": cannot write"};
        }
    }
    const auto written = fs::file_size(part, ec);
    if (ec || written != bytes.size()) {
        fs::remove(part, ec);
        return Error{part.string() + ": the written file is short"};
    }
    fs::rename(part, file, ec);
    if (ec) {
        // Copied first, because the removal below overwrites ec.
        const std::string why = ec.message();
        fs::remove(part, ec);
        return Error{file.string() + ": " + why};
    }
    return Status::Ok();
}

void PromoMediaFolder::Remove(const fs::path& file) const {
    if (!Inside(file)) return;
    std::error_code ec;
    // Looks at a link itself rather than its target; a directory of this name is left alone.
    const fs::file_status st = fs::symlink_status(file, ec);
    if (ec || !(fs::is_regular_file(st) || fs::is_symlink(st))) return;
    fs::remove(file, ec);
}

void PromoMediaFolder::RemoveLeftovers() const {
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        const std::string suffix = kPartSuffix;
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            // A separate code, since a failed removal stored in ec would end the loop.
            std::error_code rm;
            if (fs::is_regular_file(fs::symlink_status(p, rm))) fs::remove(p, rm);
        }
    }
}

bool PromoMediaFolder::HasFile(const fs::path& file, std::size_t size) const {
    std::error_code ec;
    if (!Inside(file) || !fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    return size == 0 || fs::file_size(file, ec) == size;
}

}  // namespace bistro::engagement
