/*
 * Reads each sink's log segments from a saved cursor, packs whole lines into one JSON body and
 * POSTs it from a background thread. The constructor restores the cursors and starts the thread
 * last; from then on that thread owns them, and other threads see atomic counters. Run gives each
 * sink one SendNext per round and decides from the returned Step whether to go on at once, poll or
 * back off. A failed or cancelled POST leaves the cursor where it was, so the next attempt reads
 * the same lines again.
 */
#include "platform/sdk/AnalyticsUploader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/net/CurlSession.h"
#include "platform/sdk/UrlOpener.h"

namespace bistro::platform {

namespace fs = std::filesystem;

// The cursor belongs to the upload thread once that runs, so it needs no lock; sentSeq is the copy
// that other threads may read.
struct AnalyticsUploader::SinkState {
    FileAnalyticsSink* sink = nullptr;
    AnalyticsFiles::Cursor cursor;
    std::atomic<std::uint64_t> sentSeq{0};
    bool cursorWarned = false;
};

namespace {

// A file's bytes from `offset`, at most `max`; `size` is the file's size when read.
bool ReadChunk(const fs::path& path, std::uint64_t offset, std::size_t max, std::string& out,
               std::uint64_t& size) {
    out.clear();
    // O_NONBLOCK keeps the open from hanging if the path is a FIFO; the S_ISREG check then refuses
    // it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        size = static_cast<std::uint64_t>(st.st_size);
        // At or past the end the result is still true, with `out` empty; a file that can't be
        // opened gives false and leaves `size` alone.
        if (offset < size) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, max));
            out.resize(n);
            const ssize_t got = ::pread(fd, out.data(), n, static_cast<off_t>(offset));
            // pread may return less than asked; cutting to `got` keeps the zero bytes added by
            // resize from passing for log text.
            out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        }
    }
    ::close(fd);
    return ok;
}

bool ParseSeconds(const char* text, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // `!(v > 0.0)` refuses NaN as well, which `v <= 0.0` would let through. On refusal `out` keeps
    // the caller's default.
    if (end == text || !(v > 0.0) || v > 3600.0) return false;
    out = v;
    return true;
}

}  // namespace

AnalyticsUploadSettings AnalyticsUploadSettings::FromEnvironment() {
    AnalyticsUploadSettings s;
    if (const char* url = std::getenv(kUrlVariable); url && *url) {
        if (IsWebAddress(url))
            s.url = url;
        else
            Log::Warning("{} is not an http or https address; analytics stay on this machine",
                         kUrlVariable);
    }
    if (const char* retry = std::getenv(kRetryVariable); retry && *retry) {
        const std::string text = retry;
        const std::size_t comma = text.find(',');
        double first = s.retrySeconds, most = s.maxRetrySeconds;
        const bool ok =
            ParseSeconds(text.substr(0, comma).c_str(), first) &&
            (comma == std::string::npos || ParseSeconds(text.substr(comma + 1).c_str(), most));
        if (ok) {
            s.retrySeconds = first;
            // The limit never falls below the first wait: "5" gives 5 and the default 60, "90"
            // gives 90 and 90, "5,2" gives 5 and 5.
            s.maxRetrySeconds =
                std::max(first, comma == std::string::npos ? s.maxRetrySeconds : most);
            // A first wait shorter than the poll shortens the poll too: "0.1" brings it from 1
            // second to 0.1.
            s.pollSeconds = std::min(s.pollSeconds, first);
        } else {
            Log::Warning("{} must be FIRST[,MOST] seconds (0 to 3600), not \"{}\"", kRetryVariable,
                         Excerpt(text));
        }
    }
    return s;
}

AnalyticsUploader::AnalyticsUploader(AnalyticsUploadSettings settings,
                                     const std::vector<FileAnalyticsSink*>& sinks,
                                     std::shared_ptr<MainThreadDispatcher::Queue> log)
    : settings_(std::move(settings)), log_(std::move(log)) {
    settings_.maxBatchEvents = std::max<std::size_t>(settings_.maxBatchEvents, 1);
    // One byte over the longest line, for its newline. SendNext relies on this: a full chunk with
    // no newline in it can't be the start of a valid line.
    settings_.maxBatchBytes = std::max(settings_.maxBatchBytes, AnalyticsFiles::kMaxLineBytes + 1);
    settings_.maxRetrySeconds = std::max(settings_.maxRetrySeconds, settings_.retrySeconds);
    for (FileAnalyticsSink* sink : sinks) {
        auto s = std::make_unique<SinkState>();
        s->sink = sink;
        if (auto cursor = AnalyticsFiles::ReadCursor(sink->folder()); cursor) {
            s->cursor = cursor.value();
        } else {
            // Sent again from the start: the receiver drops what it already has.
            Warn(cursor.error() + "; the log is sent again from its start");
        }
        s->sentSeq = s->cursor.seq;
        // Nothing from the cursor on may be deleted before it is sent.
        sink->ReleaseBelow(s->cursor.segment);
        sinks_.push_back(std::move(s));
    }
    // Started after sinks_ is complete: the thread walks the vector without a lock, and nothing
    // changes it afterwards.
    thread_ = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // Setting stop_ under the mutex closes the gap between Sleep's check of it and its wait;
        // otherwise the notification could fall in between and the join would last the whole
        // sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t AnalyticsUploader::sentSeq(std::size_t sink) const {
    return sink < sinks_.size() ? sinks_[sink]->sentSeq.load() : 0;
}

void AnalyticsUploader::Warn(std::string text) {
    if (!log_) return;
    log_->Post([text = std::move(text)] { Log::Warning("{}", text); });
}

bool AnalyticsUploader::Sleep(double seconds) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stop_.load(); });
    return !stop_.load();
}

void AnalyticsUploader::Run() {
    // The thread's own handle, so that the connection to the server is kept between batches.
    CurlSession session;
    // Points at a local of this thread, so it may be used only from SendNext while Run is active.
    session_ = &session;
    double backoff = settings_.retrySeconds;
    bool failing = false;
    while (!stop_.load()) {
        bool sent = false, failed = false;
        for (auto& s : sinks_) {
            // One batch per sink and round, so a long backlog of one service doesn't hold up the
            // others.
            const Step step = SendNext(*s);
            if (step == Step::Sent) sent = true;
            if (step == Step::Failed) {
                failed = true;
                break;  // the server is away for every service alike
            }
        }
        if (stop_.load()) break;
        if (failed) {
            if (!failing)
                Warn("analytics server " + settings_.url +
                     " not reached; the events wait on disk and are sent again later");
            failing = true;
            Sleep(backoff);
            // With the defaults the waits run 1, 2, 4, 8, 16, 32, 60, 60 seconds.
            backoff = std::min(backoff * 2.0, settings_.maxRetrySeconds);
            continue;
        }
        // An idle round proves nothing about the server, so the backoff and the single warning are
        // reset only by a round that got something done.
        if (failing && sent) {
            failing = false;
            backoff = settings_.retrySeconds;
        }
        // A backlog goes out batch after batch; otherwise look again in a while.
        if (!sent) Sleep(settings_.pollSeconds);
    }
}

AnalyticsUploader::Step AnalyticsUploader::SendNext(SinkState& s) {
    const fs::path& folder = s.sink->folder();
    AnalyticsFiles::Cursor& c = s.cursor;
    const std::vector<std::uint64_t> segments = AnalyticsFiles::Segments(folder);
    if (segments.empty()) return Step::Idle;
    const auto saveCursor = [&] {
        s.sink->ReleaseBelow(c.segment);
        if (Status st = AnalyticsFiles::WriteCursor(folder, c); !st.ok() && !s.cursorWarned) {
            s.cursorWarned = true;
            Warn("analytics upload cursor not kept (" + st.error() +
                 "); the next run sends some events again");
        }
    };
    // The cursor's segment is gone, or it is the initial 0. Cursor 3 with segments 5 and 6 moves
    // to 5 and warns of lost events; cursor 9 with segments 1 and 2 finds none above it and starts
    // over at 1, without the warning.
    if (!std::binary_search(segments.begin(), segments.end(), c.segment)) {
        auto next = std::lower_bound(segments.begin(), segments.end(), c.segment);
        if (next == segments.end()) next = segments.begin();
        if (c.segment != 0 && *next > c.segment)
            Warn("analytics events of " + s.sink->service() +
                 " were deleted before they were sent (the log was over its size)");
        c.segment = *next;
        c.offset = 0;
        saveCursor();
    }
    const fs::path path = AnalyticsFiles::SegmentPath(folder, c.segment);
    // Taken from the listing made before the read: if a later segment already existed then, this
    // one was finished and the chunk can't be missing lines still to come.
    const bool newer = c.segment < segments.back();
    std::string chunk;
    std::uint64_t size = 0;
    if (!ReadChunk(path, c.offset, settings_.maxBatchBytes, chunk, size)) return Step::Idle;
    if (c.offset > size) c.offset = 0;  // replaced under us: send it all, the receiver dedups
    if (chunk.empty()) {
        if (!newer) return Step::Idle;
        // `newer` guarantees that a higher number exists, so the result of upper_bound can be
        // dereferenced. Returning Sent makes Run look at the next segment without a poll wait.
        c.segment = *std::upper_bound(segments.begin(), segments.end(), c.segment);
        c.offset = 0;
        saveCursor();
        return Step::Sent;
    }

    // Whole lines only: one still being written waits for the next look.
    std::string body = "{\"installId\":" + nlohmann::json(s.sink->installId()).dump() +
                       ",\"service\":" + nlohmann::json(s.sink->service()).dump() + ",\"events\":[";
    // `consumed` counts the bytes of damaged lines too, so the cursor passes them; `events` counts
    // only lines put in the body.
    std::size_t consumed = 0, events = 0, damaged = 0;
    std::uint64_t maxSeq = c.seq;
    while (events < settings_.maxBatchEvents) {
        const std::size_t end = chunk.find('\n', consumed);
        if (end == std::string::npos) break;
        const std::string_view line = std::string_view(chunk).substr(consumed, end - consumed);
        consumed = end + 1;
        auto doc = ParseBoundedJson(line, AnalyticsFiles::LineLimits());
        std::uint64_t seq = 0;
        if (doc && doc->is_object()) {
            const auto it = doc->find("seq");
            if (it != doc->end() && it->is_number_unsigned()) seq = it->get<std::uint64_t>();
        }
        // Numbers given to events start above 0, so 0 can stand for a line that isn't a JSON
        // object or has no unsigned "seq".
        if (seq == 0) {
            ++damaged;
            continue;
        }
        if (events++) body += ',';
        // The line is a JSON object already and goes in as it was logged, without being serialized
        // again.
        body.append(line);
        maxSeq = std::max(maxSeq, seq);
    }
    body += "]}";
    if (damaged)
        Warn("analytics log " + path.string() + ": " + std::to_string(damaged) +
             " damaged line(s) skipped");
    if (consumed == 0) {
        // No line ends in what was read: a line cut short by a full disk (a newer segment
        // exists, so nothing will finish it), or bytes that never were a line.
        if (!newer && chunk.size() < settings_.maxBatchBytes) return Step::Idle;
        Warn("analytics log " + path.string() + ": an unfinished line skipped");
        // Passes over the whole chunk; if the unfinished line goes on beyond it, the next look
        // deals with the rest.
        c.offset += chunk.size();
        saveCursor();
        return Step::Sent;
    }
    // A chunk of damaged lines alone needs no POST; the cursor still moves past it below.
    if (events > 0) {
        HttpRequest request;
        request.url = settings_.url;
        request.timeoutSeconds = settings_.timeoutSeconds;
        request.post = true;
        request.body = std::move(body);
        const HttpResponse r = session_->Perform(request, &stop_);
        // Checked before the response, so a cancelled POST isn't counted as a failed attempt. The
        // cursor stays, and the next run sends the batch again.
        if (stop_.load()) return Step::Idle;
        if (!r.ok()) {
            ++failedAttempts_;
            return Step::Failed;
        }
        ++batchesSent_;
    }
    // Ends just after the last newline used: from offset 1000, a 700-byte chunk whose last newline
    // is at index 649 moves the cursor to 1650, and the 50 bytes of the cut line are read again
    // next time.
    c.offset += consumed;
    c.seq = maxSeq;
    s.sentSeq = maxSeq;
    saveCursor();
    return Step::Sent;
}

}  // namespace bistro::platform
