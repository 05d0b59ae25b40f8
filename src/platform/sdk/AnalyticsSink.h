#pragma once
// Where the events of one outside analytics service go on the desktop: a JSON-lines log in
// the save folder, one line an event, which is also the queue of what is still to be
// uploaded (AnalyticsUploader.h). Each line carries the install id and a sequence number
// of its service, counted on from the log across runs, so a receiver can drop a batch that
// was sent again after a kill.
//
// Record runs on the main thread and only formats the line into a buffer; Flush, at the end
// of every frame (DesktopAnalytics), writes the frame's lines with one write() into the page
// cache: no fsync, no network. A write() that returned has reached the kernel, so every event
// of a finished frame survives a kill of the game; only a machine that loses power may lose
// the last seconds (the system writes them back on its own). A kill inside a frame loses that
// frame's events, as it loses the frame's game state.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Result.h"
#include "platform/data/BoundedJson.h"

namespace bistro::platform {

// A typed parameter of an event (the ad revenue's value, currency, format and precision).
struct AnalyticsParameter {
    std::string name;
    std::variant<double, long long, std::string> value;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // `call` names the service operation ("design", "progression", "event", ...), `name`
    // the event. Main thread only.
    virtual void Record(std::string_view call, std::string_view name,
                        std::span<const AnalyticsParameter> params = {}) = 0;
};

// Drops everything: a game on an in-memory save (tests, pictures) keeps no log.
class NullAnalyticsSink final : public AnalyticsSink {
public:
    void Record(std::string_view, std::string_view, std::span<const AnalyticsParameter>) override {}
};

// The files of the analytics folder, shared by the writer, the uploader and `bistro events`.
namespace AnalyticsFiles {
// "<save>/analytics".
std::filesystem::path Root(const std::filesystem::path& saveDir);
// "<root>/<service>": its log segments "00000001.jsonl", "00000002.jsonl", ... (oldest
// first) and the uploader's cursor.
std::filesystem::path ServiceFolder(const std::filesystem::path& root, std::string_view service);
std::filesystem::path SegmentPath(const std::filesystem::path& serviceFolder,
                                  std::uint64_t segment);
// The segment numbers present, ascending; files of other names are left alone.
std::vector<std::uint64_t> Segments(const std::filesystem::path& serviceFolder);
// The services that have a folder, by name.
std::vector<std::string> Services(const std::filesystem::path& root);
// The install id kept in "<root>/install-id" (32 hex digits), made on first use; an
// unreadable file is replaced.
Result<std::string> InstallId(const std::filesystem::path& root);
// How far the uploader got: the next byte to send of which segment, and the sequence
// number of the last event the server took. Kept in "<service folder>/upload-cursor.json".
struct Cursor {
    std::uint64_t segment = 0;
    std::uint64_t offset = 0;
    std::uint64_t seq = 0;
};
// No file reads as the start; a damaged one too, with the error for a warning.
Result<Cursor> ReadCursor(const std::filesystem::path& serviceFolder);
// Written beside and renamed over, so a kill leaves the old cursor or the new one.
Status WriteCursor(const std::filesystem::path& serviceFolder, const Cursor& cursor);
// The bounds of one line read back (a line longer than kMaxLineBytes is never written).
inline constexpr std::size_t kMaxLineBytes = 16u << 10;
JsonLimits LineLimits();
}  // namespace AnalyticsFiles

struct AnalyticsLogSettings {
    // bytes [Limit: >= 4096]: a segment this large is closed and the next one started.
    std::size_t maxSegmentBytes = 1u << 20;
    // segments [Limit: >= 2]: older ones are deleted once uploaded (or when nothing uploads).
    int keepSegments = 4;
    // bytes [Limit: >= 2 * maxSegmentBytes]: the most a service's log may hold while the
    // server stays away; past it the oldest segment goes, uploaded or not, with a warning.
    std::size_t maxTotalBytes = 32u << 20;
};

class FileAnalyticsSink final : public AnalyticsSink {
public:
    // Opens (making it if need be) the service's folder and continues its log: the next
    // sequence number follows the last line written by any earlier run.
    static Result<std::unique_ptr<FileAnalyticsSink>> Open(const std::filesystem::path& root,
                                                           std::string service,
                                                           std::string installId,
                                                           AnalyticsLogSettings settings = {});
    ~FileAnalyticsSink() override;
    FileAnalyticsSink(const FileAnalyticsSink&) = delete;
    FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

    void Record(std::string_view call, std::string_view name,
                std::span<const AnalyticsParameter> params = {}) override;
    // Writes the recorded lines (also done by Record past kFlushBytes, and when destroyed).
    void Flush();

    // bytes [Limit: > 0] of recorded lines that are written at once, whatever the frame.
    static constexpr std::size_t kFlushBytes = 64u << 10;

    const std::string& service() const { return service_; }
    const std::string& installId() const { return installId_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The sequence number of the last event written to the log (0 before the first); the
    // ones recorded since the last Flush are not counted. Any thread.
    std::uint64_t lastSeq() const { return lastSeq_.load(std::memory_order_acquire); }
    // Events not written (a full disk, a line too long); each failure also warns once.
    std::uint64_t failedWrites() const { return failedWrites_; }

    // Called by the uploader from its thread: every segment below `segment` is uploaded and
    // may be deleted. Without an uploader every finished segment may go.
    void ReleaseBelow(std::uint64_t segment) {
        released_.store(segment, std::memory_order_release);
    }

private:
    FileAnalyticsSink(std::filesystem::path folder, std::string service, std::string installId,
                      AnalyticsLogSettings settings);
    Status OpenSegment(std::uint64_t segment);
    void Rotate();
    void Prune();
    void Fail(std::uint64_t events, const std::string& why);

    std::filesystem::path folder_;
    std::string service_;
    std::string installId_;
    AnalyticsLogSettings settings_;
    int fd_ = -1;
    std::uint64_t segment_ = 0;
    std::size_t segmentBytes_ = 0;
    // Finished segments still on disk, oldest first, with their sizes.
    std::vector<std::pair<std::uint64_t, std::size_t>> older_;
    std::atomic<std::uint64_t> lastSeq_{0};
    std::atomic<std::uint64_t> released_{UINT64_MAX};
    std::uint64_t failedWrites_ = 0;
    bool warned_ = false;
    // Lines recorded and not written yet; its capacity stays, so a record allocates nothing.
    std::string pending_;
    std::uint64_t pendingLines_ = 0;
    std::uint64_t nextSeq_ = 0;  // the last number given (main thread)
};

}  // namespace bistro::platform
