/*
 * Runs an HTTP server on its own thread and records the events posted to it under a mutex shared
 * by the handlers and the test's thread. Start picks a port once and binds the same one after each
 * GoDown, while the records, the batch count and the answer status outlive the server. A request
 * passes the stall first, then the status check, then parsing, and is recorded last.
 */
#include "testkit/AnalyticsCollector.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace bistro::test {

AnalyticsCollector::AnalyticsCollector() {
    Start();
}

AnalyticsCollector::~AnalyticsCollector() {
    GoDown();
}

std::string AnalyticsCollector::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/events";
}

void AnalyticsCollector::Start() {
    server_ = std::make_unique<httplib::Server>();
    // One request a connection: going down never waits on an idle kept-alive connection.
    server_->set_keep_alive_max_count(1);
    server_->Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::unique_lock lock(mutex_);
            if (stalled_) {
                ++held_;
                unstalled_.wait(lock, [this] { return !stalled_; });
                --held_;
            }
        }
        // Read after the stall, so a status set while a request is held decides that request's
        // answer.
        const int status = status_;
        if (status != 200) {
            res.status = status;
            return;
        }
        // With exceptions turned off, bad JSON gives a discarded value, which is not an object and
        // so gets the 400 below.
        const nlohmann::json batch = nlohmann::json::parse(req.body, nullptr, false);
        if (!batch.is_object() || !batch.contains("events")) {
            res.status = 400;
            return;
        }
        std::lock_guard lock(mutex_);
        for (const auto& e : batch["events"]) {
            received_.push_back({e.value("install", ""), e.value("service", ""),
                                 e.value("seq", std::uint64_t{0}), e.value("name", "")});
        }
        ++batches_;
        res.status = 200;
    });
    if (port_ < 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        // Back on the same port: the uploader keeps its address.
        while (!server_->bind_to_port("127.0.0.1", port_)) std::this_thread::yield();
    }
    // The thread holds a raw pointer, so GoDown joins it before destroying the server. Start then
    // waits for the server to run, because stopping one that is not yet running does nothing and
    // the join would hang.
    thread_ = std::thread([s = server_.get()] { s->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

void AnalyticsCollector::GoDown() {
    if (!server_) return;
    // Held handlers must wake first: the listening thread ends only after its workers do, so the
    // join would block on them.
    SetStalled(false);
    server_->stop();
    thread_.join();
    server_.reset();
}

void AnalyticsCollector::GoUp() {
    if (!server_) Start();
}

void AnalyticsCollector::SetStalled(bool stalled) {
    {
        std::lock_guard lock(mutex_);
        stalled_ = stalled;
    }
    unstalled_.notify_all();
}

std::vector<AnalyticsCollector::Received> AnalyticsCollector::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<AnalyticsCollector::Received> AnalyticsCollector::Deduplicated(
    const std::string& service) const {
    std::vector<Received> out;
    std::set<std::pair<std::string, std::uint64_t>> seen;
    // The service is tested first, so another service's event with the same install and seq does
    // not use up the pair.
    for (const Received& r : received())
        if (r.service == service && seen.insert({r.install, r.seq}).second) out.push_back(r);
    return out;
}

}  // namespace bistro::test
