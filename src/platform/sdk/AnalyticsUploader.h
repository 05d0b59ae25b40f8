#pragma once
// Sends the analytics logs (AnalyticsSink.h) to a collecting server, from a thread of its
// own: the main thread never waits on the network. Each service's log is sent in order, in
// batches, as one POST of JSON each:
//   {"installId": "...", "service": "Firebase", "events": [<the log lines>]}
// A batch is taken when the server answers 2xx; then the uploader's cursor moves past it.
// Until then it is sent again, after a wait that doubles up to a limit, so events queue on
// disk while the server is down. A kill between the server's answer and the cursor's write
// sends the batch once more: receivers drop events whose (install id, service, seq) they
// already hold.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CurlSession.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/sdk/AnalyticsSink.h"

namespace bistro::platform {

struct AnalyticsUploadSettings {
    static constexpr const char* kUrlVariable = "BISTRO_ANALYTICS_URL";
    // "FIRST[,MOST]": the first wait after a failed batch and the longest, in seconds.
    static constexpr const char* kRetryVariable = "BISTRO_ANALYTICS_RETRY_SECONDS";

    std::string url;                         // http or https; empty: nothing is uploaded
    double pollSeconds = 1.0;                // seconds [Limit: > 0] between looks at the logs
    double retrySeconds = 1.0;               // seconds [Limit: > 0] after the first failure
    double maxRetrySeconds = 60.0;           // seconds [Limit: >= retrySeconds]
    double timeoutSeconds = 10.0;            // seconds [Limit: > 0] for one POST
    std::size_t maxBatchEvents = 200;        // [Limit: >= 1]
    std::size_t maxBatchBytes = 256u << 10;  // [Limit: >= AnalyticsFiles::kMaxLineBytes]

    // The address from BISTRO_ANALYTICS_URL (only an http or https one; anything else is
    // refused with a warning) and the waits from BISTRO_ANALYTICS_RETRY_SECONDS.
    static AnalyticsUploadSettings FromEnvironment();
};

class AnalyticsUploader {
public:
    // Starts the thread at once. The sinks must outlive the uploader. `log`, when given,
    // takes the uploader's warnings to the main thread (the log is not for other threads).
    AnalyticsUploader(AnalyticsUploadSettings settings,
                      const std::vector<FileAnalyticsSink*>& sinks,
                      std::shared_ptr<MainThreadDispatcher::Queue> log = nullptr);
    // Stops the thread; a POST in flight is cancelled (it is sent again next run).
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // Any thread.
    std::uint64_t batchesSent() const { return batchesSent_.load(); }
    std::uint64_t failedAttempts() const { return failedAttempts_.load(); }
    // The highest sequence number the server took, per sink in the order given.
    std::uint64_t sentSeq(std::size_t sink) const;

private:
    struct SinkState;
    enum class Step { Idle, Sent, Failed };

    void Run();
    Step SendNext(SinkState& s);
    void Warn(std::string text);
    bool Sleep(double seconds);  // false once stopping

    AnalyticsUploadSettings settings_;
    CurlSession* session_ = nullptr;  // the thread's, while it runs
    std::vector<std::unique_ptr<SinkState>> sinks_;
    std::shared_ptr<MainThreadDispatcher::Queue> log_;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> batchesSent_{0};
    std::atomic<std::uint64_t> failedAttempts_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace bistro::platform
