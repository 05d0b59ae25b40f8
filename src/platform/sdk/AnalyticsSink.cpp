/*
 * Keeps a log of JSON lines for each analytics service, split into numbered segment files in the
 * service's folder, next to a cursor that tells how far uploading has come. Record builds a line
 * in memory, Flush appends the gathered lines with one write, Rotate moves on to the next file
 * when the current one is full, and Prune deletes old files. Sequence numbers tie it together:
 * Open recovers the last one from the files and the cursor, so that numbering goes on across runs.
 * An event counts as kept only once Flush has written it; until then it exists only in the pending
 * buffer.
 */
#include "platform/sdk/AnalyticsSink.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Log.h"
#include "platform/data/BoundedFile.h"

namespace bistro::platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSegmentSuffix = ".jsonl";
constexpr const char* kCursorFile = "upload-cursor.json";
constexpr const char* kInstallIdFile = "install-id";
// Segment names have a fixed width, which lets Segments tell them from other files by length and
// ending alone before it reads the number.
constexpr std::size_t kSegmentDigits = 8;

// A name made only of letters, digits, '_' and '-': service names become folder names.
bool IsPlainName(std::string_view s) {
    // Dots and slashes are not in the set below, so a name cannot climb out of the root folder or
    // reach into a deeper one.
    if (s.empty() || s.size() > 64) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, std::uint64_t v) {
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendValue(std::string& out, const std::variant<double, long long, std::string>& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        // JSON has no way to write infinity or NaN, and one such value would make the whole line
        // unreadable.
        if (!std::isfinite(*d)) {
            out += "null";
            return;
        }
        char buf[32];
        // The shortest text that reads back as the same double: 0.1 stays 0.1, and 3.0 is written
        // as 3.
        const auto r = std::to_chars(buf, buf + sizeof buf, *d);
        out.append(buf, r.ptr);
    } else if (const auto* i = std::get_if<long long>(&v)) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, *i);
        out.append(buf, r.ptr);
    } else {
        AppendEscaped(out, std::get<std::string>(v));
    }
}

// The sequence number of the last whole line of a segment, from its last bytes; 0 when none
// is readable. `torn` says the file ends inside a line (a write cut short by a full disk).
std::uint64_t LastSeqOf(const fs::path& path, bool& torn) {
    torn = false;
    // Opening without blocking keeps a pipe of this name from stalling the start; the check for a
    // regular file below then turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return 0;
    struct stat st {};
    std::uint64_t seq = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const auto size = static_cast<std::size_t>(st.st_size);
        // Room for a torn last line, the longest whole line before it and the newline that
        // precedes that one, so a large segment need not be read in full.
        const std::size_t n = std::min(size, 2 * AnalyticsFiles::kMaxLineBytes + 2);
        std::string tail(n, '\0');
        const ssize_t got = ::pread(fd, tail.data(), n, static_cast<off_t>(size - n));
        tail.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        torn = !tail.empty() && tail.back() != '\n';
        // Lines from the end: the last one that reads is the last event written.
        std::size_t end = tail.rfind('\n');
        // end is the newline that closes the line being tried, so a torn piece after the last
        // newline is never parsed. A line that does not parse or has no unsigned seq is passed
        // over for the one before it. Position 0 ends the loop because there is no line before it.
        while (end != std::string::npos && end > 0) {
            const std::size_t start = tail.rfind('\n', end - 1);
            const std::size_t from = start == std::string::npos ? 0 : start + 1;
            if (start == std::string::npos && n < size) break;  // a line cut by the window
            auto doc = ParseBoundedJson(std::string_view(tail).substr(from, end - from),
                                        AnalyticsFiles::LineLimits());
            if (doc && doc->is_object()) {
                auto it = doc->find("seq");
                if (it != doc->end() && it->is_number_unsigned()) {
                    seq = it->get<std::uint64_t>();
                    break;
                }
            }
            if (start == std::string::npos) break;
            end = start;
        }
    }
    ::close(fd);
    return seq;
}

}  // namespace

// ------------------------------------------------------------------ files

fs::path AnalyticsFiles::Root(const fs::path& saveDir) {
    return saveDir / "analytics";
}

fs::path AnalyticsFiles::ServiceFolder(const fs::path& root, std::string_view service) {
    return root / std::string(service);
}

fs::path AnalyticsFiles::SegmentPath(const fs::path& serviceFolder, std::uint64_t segment) {
    // Padded with zeros to eight digits: segment 7 is 00000007.jsonl, so the names sort in the
    // order of their numbers.
    return serviceFolder / fmt::format("{:0{}}{}", segment, kSegmentDigits, kSegmentSuffix);
}

std::vector<std::uint64_t> AnalyticsFiles::Segments(const fs::path& serviceFolder) {
    std::vector<std::uint64_t> out;
    std::error_code ec;
    // Errors go to ec instead of being thrown, so a folder that does not exist simply gives an
    // empty list.
    for (fs::directory_iterator it(serviceFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t suffix = std::strlen(kSegmentSuffix);
        if (name.size() != kSegmentDigits + suffix ||
            name.compare(kSegmentDigits, suffix, kSegmentSuffix) != 0)
            continue;
        std::uint64_t n = 0;
        // The conversion must use up all eight characters, so 0000001x.jsonl is skipped. Zero is
        // skipped too, since numbering starts at 1.
        const auto r = std::from_chars(name.data(), name.data() + kSegmentDigits, n);
        if (r.ec != std::errc() || r.ptr != name.data() + kSegmentDigits || n == 0) continue;
        out.push_back(n);
    }
    // A directory is listed in no particular order, while callers take the last entry as the
    // newest segment.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> AnalyticsFiles::Services(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsPlainName(name) && it->is_directory(ec)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Bounds for reading a line back. The byte limit is the one Record holds its lines to, so a line
// is not refused for its length.
JsonLimits AnalyticsFiles::LineLimits() {
    JsonLimits l;
    l.maxBytes = kMaxLineBytes;
    l.maxDepth = 4;
    l.maxStringBytes = kMaxLineBytes;
    l.maxValues = 256;
    return l;
}

// Returns the stored id if it is exactly 32 lowercase hex digits, line ends aside; otherwise it
// makes a new one and saves it. A damaged file therefore costs the old identity but does not stop
// the log.
Result<std::string> AnalyticsFiles::InstallId(const fs::path& root) {
    const fs::path path = root / kInstallIdFile;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        if (auto text = ReadBoundedFile(path, 64); text) {
            std::string id = text.value();
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
            const bool hex = id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
                                 return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                             });
            if (hex) return id;
        }
        Log::Warning("{}: not an install id; a new one replaces it", path.string());
    }
    fs::create_directories(root, ec);
    std::random_device device;
    std::string id;
    // Four 32-bit random numbers of eight padded hex digits each make the 32 characters that the
    // check above asks for.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    const fs::path temp = root / (std::string(kInstallIdFile) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Error{path.string() + ": " + std::strerror(errno)};
    const std::string text = id + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    // The id is written to a side file and renamed into place, so a write that fails halfway never
    // leaves half an id under the real name.
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0)
        return Error{path.string() + ": " + std::strerror(errno)};
    return id;
}

Result<AnalyticsFiles::Cursor> AnalyticsFiles::ReadCursor(const fs::path& serviceFolder) {
    const fs::path path = serviceFolder / kCursorFile;
    std::error_code ec;
    // No cursor file is the normal state before the first upload and gives a default cursor; a
    // file that is there but cannot be read is an error.
    if (!fs::exists(path, ec)) return Cursor{};
    auto text = ReadBoundedFile(path, 1024);
    if (!text) return Error{path.string() + ": " + text.error()};
    JsonLimits limits;
    limits.maxBytes = 1024;
    limits.maxDepth = 2;
    limits.maxStringBytes = 64;
    limits.maxValues = 8;
    auto doc = ParseBoundedJson(text.value(), limits);
    if (!doc) return Error{path.string() + ": " + doc.error()};
    Cursor c;
    // All three fields must be present as unsigned whole numbers. A negative number, a fraction or
    // a document that is not an object fails with the name of the field.
    for (auto [field, out] : {std::pair<const char*, std::uint64_t*>{"segment", &c.segment},
                              {"offset", &c.offset},
                              {"seq", &c.seq}}) {
        auto it = doc->is_object() ? doc->find(field) : doc->end();
        if (it == doc->end() || !it->is_number_unsigned())
            return Error{path.string() + ": /" + field + ": not a whole number"};
        *out = it->get<std::uint64_t>();
    }
    return c;
}

Status AnalyticsFiles::WriteCursor(const fs::path& serviceFolder, const Cursor& cursor) {
    const fs::path path = serviceFolder / kCursorFile;
    const fs::path temp = serviceFolder / (std::string(kCursorFile) + ".tmp");
    // Doubled braces stand for single ones in the format, giving for example
    // {"segment":3,"offset":120,"seq":45}. The fields must match those ReadCursor demands.
    const std::string text = fmt::format("{{\"segment\":{},\"offset\":{},\"seq\":{}}}\n",
                                         cursor.segment, cursor.offset, cursor.seq);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Error{temp.string() + ": " + std::strerror(errno)};
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    // The rename replaces the old cursor in one step, so a reader finds either the old one or the
    // new one, and a failed write leaves the old one standing.
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0)
        return Error{path.string() + ": " + std::strerror(errno)};
    return Status::Ok();
}

// ------------------------------------------------------------------ sink

FileAnalyticsSink::FileAnalyticsSink(fs::path folder, std::string service, std::string installId,
                                     AnalyticsLogSettings settings)
    : folder_(std::move(folder)),
      service_(std::move(service)),
      installId_(std::move(installId)),
      settings_(settings) {
    // Small settings are raised so that the rules of Prune can be met: the total must have room
    // for the two segments that always stay. A segment size of 1000 becomes 4096, and the total is
    // then at least 8192.
    settings_.maxSegmentBytes = std::max<std::size_t>(settings_.maxSegmentBytes, 4096);
    settings_.keepSegments = std::max(settings_.keepSegments, 2);
    settings_.maxTotalBytes = std::max(settings_.maxTotalBytes, 2 * settings_.maxSegmentBytes);
    // Record flushes once the buffer reaches kFlushBytes, so a new line starts below that mark and
    // one of permitted length fits without the buffer growing.
    pending_.reserve(kFlushBytes + AnalyticsFiles::kMaxLineBytes);
}

Result<std::unique_ptr<FileAnalyticsSink>> FileAnalyticsSink::Open(const fs::path& root,
                                                                   std::string service,
                                                                   std::string installId,
                                                                   AnalyticsLogSettings settings) {
    if (!IsPlainName(service)) return Error{"not a service name: " + Excerpt(service)};
    const fs::path folder = AnalyticsFiles::ServiceFolder(root, service);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Error{folder.string() + ": " + ec.message()};
    std::unique_ptr<FileAnalyticsSink> sink(
        new FileAnalyticsSink(folder, std::move(service), std::move(installId), settings));

    const std::vector<std::uint64_t> segments = AnalyticsFiles::Segments(folder);
    std::uint64_t seq = 0;
    bool newestTorn = false;
    // Goes from the newest segment back until one yields a number, because the newest may be empty
    // or hold only a torn line. Only the newest one's torn state matters, as it is the only one
    // that could be appended to.
    for (auto it = segments.rbegin(); it != segments.rend() && seq == 0; ++it) {
        bool torn = false;
        seq = LastSeqOf(AnalyticsFiles::SegmentPath(folder, *it), torn);
        if (it == segments.rbegin()) newestTorn = torn;
    }
    // The uploader's cursor has seen every number it sent, even of segments since deleted.
    if (auto cursor = AnalyticsFiles::ReadCursor(folder); cursor) seq = std::max(seq, cursor->seq);
    // lastSeq_ is the last number written to disk and nextSeq_ the last one given out, despite its
    // name. They start equal because nothing is pending.
    sink->lastSeq_.store(seq);
    sink->nextSeq_ = seq;

    for (const std::uint64_t s : segments) {
        const auto size = fs::file_size(AnalyticsFiles::SegmentPath(folder, s), ec);
        sink->older_.emplace_back(s, ec ? 0 : static_cast<std::size_t>(size));
    }
    // Goes on with the newest segment unless it is torn or full. With segments 3 and 4 and room in
    // 4, older_ keeps 3 and writing continues in 4; if 4 is torn, both stay in older_ and 5 is
    // started.
    std::uint64_t current = segments.empty() ? 1 : segments.back();
    // A segment that ends inside a line is left as it is: new lines start a new one.
    if (newestTorn ||
        (!sink->older_.empty() && sink->older_.back().second >= sink->settings_.maxSegmentBytes))
        ++current;
    // The segment being written must not be in older_ as well, or Prune would count its bytes
    // twice and could delete the open file.
    if (!sink->older_.empty() && sink->older_.back().first == current) {
        sink->segmentBytes_ = sink->older_.back().second;
        sink->older_.pop_back();
    }
    if (Status st = sink->OpenSegment(current); !st.ok()) return Error{st.error()};
    return sink;
}

// Lines still waiting in the buffer get their last chance here, before the file is closed.
FileAnalyticsSink::~FileAnalyticsSink() {
    Flush();
    if (fd_ >= 0) ::close(fd_);
}

Status FileAnalyticsSink::OpenSegment(std::uint64_t segment) {
    const fs::path path = AnalyticsFiles::SegmentPath(folder_, segment);
    // Append mode puts new lines after those already in an existing segment. The old file is
    // closed only after the new one has opened, so on failure the sink keeps its file and number,
    // which Rotate relies on.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Error{path.string() + ": " + std::strerror(errno)};
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    segment_ = segment;
    return Status::Ok();
}

void FileAnalyticsSink::Record(std::string_view call, std::string_view name,
                               std::span<const AnalyticsParameter> params) {
    // The number is only reserved here and taken once the line is accepted. If 41 was the last and
    // this event is too long, the next event gets 42 and no gap is left.
    const std::uint64_t seq = nextSeq_ + 1;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The line is built directly at the end of the pending buffer, and start marks where to cut it
    // off again if it must be dropped.
    std::string& l = pending_;
    const std::size_t start = l.size();
    l += "{\"seq\":";
    AppendNumber(l, seq);
    l += ",\"install\":";
    AppendEscaped(l, installId_);
    l += ",\"service\":";
    AppendEscaped(l, service_);
    l += ",\"time\":";
    AppendNumber(l, static_cast<std::uint64_t>(now));
    l += ",\"call\":";
    AppendEscaped(l, call);
    l += ",\"name\":";
    AppendEscaped(l, name);
    if (!params.empty()) {
        l += ",\"params\":{";
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (i) l += ',';
            AppendEscaped(l, params[i].name);
            l += ':';
            AppendValue(l, params[i].value);
        }
        l += '}';
    }
    l += "}\n";
    // The newline counts towards the limit. Cutting back to start removes just this event and
    // leaves the earlier pending lines whole.
    if (l.size() - start > AnalyticsFiles::kMaxLineBytes) {
        const std::size_t bytes = l.size() - start;
        l.resize(start);
        Fail(1, fmt::format("{} bytes, more than a line may hold", bytes));
        return;
    }
    nextSeq_ = seq;
    ++pendingLines_;
    if (l.size() >= kFlushBytes) Flush();
}

// Counts every lost event but warns only for the first of a run of failures; the next complete
// write in Flush rearms the warning. A full disk thus does not flood the log.
void FileAnalyticsSink::Fail(std::uint64_t events, const std::string& why) {
    failedWrites_ += events;
    if (!warned_) Log::Warning("analytics event of {} not kept: {}", service_, why);
    warned_ = true;
}

void FileAnalyticsSink::Flush() {
    if (pending_.empty()) return;
    if (fd_ < 0) {
        Fail(pendingLines_, "its log is not open");
    } else {
        // All pending lines go out in a single write, and only a complete one counts as success.
        // lastSeq_ is stored after it, so it does not announce a number before its line has been
        // written.
        const ssize_t n = ::write(fd_, pending_.data(), pending_.size());
        if (n == static_cast<ssize_t>(pending_.size())) {
            warned_ = false;
            lastSeq_.store(nextSeq_, std::memory_order_release);
            segmentBytes_ += pending_.size();
            if (segmentBytes_ >= settings_.maxSegmentBytes) Rotate();
        } else {
            Fail(pendingLines_, n < 0 ? std::strerror(errno) : "the disk took part of it");
            // Lines cut short stay alone in their segment: the next lines go to a new one.
            if (n > 0) Rotate();
            // Numbers that never reached the disk are given again.
            nextSeq_ = lastSeq_.load(std::memory_order_relaxed);
        }
    }
    // The buffer is emptied after a failure too: those events are counted as lost and not tried
    // again, which keeps memory bounded while the disk refuses writes.
    pending_.clear();
    pendingLines_ = 0;
}

void FileAnalyticsSink::Rotate() {
    // The finished segment joins older_ before the new one opens, because OpenSegment changes
    // segment_. If opening fails, the entry is taken back and writing goes on in the same file,
    // past its size limit.
    older_.emplace_back(segment_, segmentBytes_);
    if (Status st = OpenSegment(segment_ + 1); !st.ok()) {
        Log::Warning("analytics log of {} not rotated: {}", service_, st.error());
        older_.pop_back();
        return;
    }
    segmentBytes_ = 0;
    Prune();
}

void FileAnalyticsSink::Prune() {
    const std::uint64_t released = released_.load(std::memory_order_acquire);
    std::size_t total = segmentBytes_;
    for (const auto& [s, bytes] : older_) total += bytes;
    // The current segment and the one before it always stay: they hold the last sequence
    // number a new run continues from.
    while (older_.size() + 1 > 2) {
        // older_ runs from oldest to newest, so deletion works from the front and stops at the
        // first segment that has to stay. If keepSegments is 3, the current segment is 5, older_
        // holds 2, 3 and 4, and released is 3, then 2 is deleted and three files remain.
        const auto [oldest, bytes] = older_.front();
        const bool tooMany = static_cast<int>(older_.size()) + 1 > settings_.keepSegments;
        // Strictly below: the segment that released names is itself not yet treated as uploaded.
        const bool uploaded = oldest < released;
        const bool overCap = total > settings_.maxTotalBytes;
        // Too many files is a reason to delete only what has been uploaded; too many bytes is a
        // reason in any case, since the disk space must stay bounded even if nothing is ever
        // uploaded.
        if (!(overCap || (tooMany && uploaded))) break;
        if (overCap && !uploaded)
            Log::Warning(
                "analytics log of {} is over {} bytes: its oldest events, never "
                "uploaded, are deleted",
                service_, settings_.maxTotalBytes);
        std::error_code ec;
        fs::remove(AnalyticsFiles::SegmentPath(folder_, oldest), ec);
        total -= bytes;
        older_.erase(older_.begin());
    }
}

}  // namespace bistro::platform
