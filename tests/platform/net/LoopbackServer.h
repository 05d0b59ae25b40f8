#pragma once
// A real HTTP server on 127.0.0.1 at a port the system picks, for the network tests, and
// the one loop that waits on it: frames are pumped until the answer arrives, with a cap in
// real time so that a broken client fails the test instead of hanging it.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Application.h"

namespace bistro::test {

class LoopbackServer {
public:
    LoopbackServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            stopped_ = true;
        });
    }
    ~LoopbackServer() {
        Release();
        // stop() only ends a listen loop that has started.
        while (!server_.is_running() && !stopped_) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Requests that reached any route added here.
    int hits() const { return hits_; }

    // Answers GET `path` with `status` and `body`; serving the same path again changes the answer.
    void Serve(const std::string& path, int status, std::string body) {
        std::lock_guard lock(mutex_);
        auto [it, added] = answers_.insert_or_assign(path, Answer{status, std::move(body)});
        (void)it;
        if (!added) return;
        server_.Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            std::lock_guard lock(mutex_);
            const Answer& a = answers_.at(path);
            res.status = a.status;
            res.set_content(a.body, "application/json");
        });
    }
    void Redirect(const std::string& path, const std::string& to) {
        server_.Get(path, [this, to](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_redirect(to);
        });
    }
    // A route that answers only once Release is called (or the server goes away).
    void ServeHeld(const std::string& path, const std::string& body) {
        server_.Get(path, [this, body](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            ++held_;
            std::unique_lock lock(mutex_);
            released_cv_.wait(lock, [this] { return released_; });
            res.set_content(body, "text/plain");
        });
    }
    int heldCount() const { return held_; }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        released_cv_.notify_all();
    }

private:
    struct Answer {
        int status;
        std::string body;
    };

    httplib::Server server_;
    std::map<std::string, Answer> answers_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<bool> stopped_{false};
    std::atomic<int> hits_{0};
    std::atomic<int> held_{0};
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
};

// Steps frames until `done()` holds; false if the real-time cap passed first.
template <class Pred>
bool PumpFramesUntil(platform::Application& app, Pred done,
                     std::chrono::steady_clock::duration cap = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + cap;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.Frame(0.02f);
        std::this_thread::yield();
    }
    return true;
}

}  // namespace bistro::test
