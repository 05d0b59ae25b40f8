#pragma once
// A loopback analytics server for the upload tests and benchmarks: it takes the uploader's
// batches (POST /events) and keeps every event it took, in arrival order, duplicates too. It
// can go down (connections refused) and come back on the same port, answer with an error
// status, or stall (hold every request until it is let go).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace bistro::test {

class AnalyticsCollector {
public:
    struct Received {
        std::string install;
        std::string service;
        std::uint64_t seq = 0;
        std::string name;
    };

    AnalyticsCollector();
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    std::string Url() const;
    void GoDown();
    void GoUp();
    // Held requests are answered only once the stall ends (or the server goes down).
    void SetStalled(bool stalled);
    // The status batches are answered with (200 takes them; anything else refuses them).
    void SetStatus(int status) { status_ = status; }

    std::vector<Received> received() const;
    // Of one service, with every (install, seq) kept once, in arrival order.
    std::vector<Received> Deduplicated(const std::string& service) const;
    int batches() const { return batches_; }
    int heldRequests() const { return held_; }

private:
    void Start();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<int> status_{200};
    std::atomic<int> batches_{0};
    std::atomic<int> held_{0};
    mutable std::mutex mutex_;
    std::condition_variable unstalled_;
    bool stalled_ = false;
    std::vector<Received> received_;
};

}  // namespace bistro::test
