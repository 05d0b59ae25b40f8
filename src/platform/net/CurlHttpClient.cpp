/*
 * Carries each request through two threads under one id. Get keeps the callback in a table that
 * stays on the main thread and queues a job without it; the worker performs the job and posts the
 * response to the main-thread queue, where the id finds the callback again. The mutex guards jobs
 * and stopping, while cancel is atomic because curl polls it in mid-transfer without the lock.
 */
#include "platform/net/CurlHttpClient.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/net/CurlSession.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/sdk/UrlOpener.h"

namespace bistro::platform {

namespace {

// Main-thread only: the callbacks of the requests in flight, by request id. Worker results
// reach it through a weak pointer, so a result arriving after the client is gone is dropped.
struct CallbackTable {
    std::unordered_map<std::uint64_t, HttpCallback> byId;
};

struct Job {
    std::uint64_t id = 0;
    std::string url;
    double timeoutSeconds = 0.0;
};

}  // namespace

struct CurlHttpClient::Impl {
    std::shared_ptr<MainThreadDispatcher::Queue> queue;
    std::shared_ptr<CallbackTable> callbacks = std::make_shared<CallbackTable>();
    std::uint64_t nextId = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::atomic<bool> cancel{false};
    std::thread worker;

    void Deliver(std::uint64_t id, HttpResponse response) {
        queue->Post(
            [table = std::weak_ptr<CallbackTable>(callbacks), id, response = std::move(response)] {
                auto t = table.lock();
                if (!t) return;
                auto it = t->byId.find(id);
                if (it == t->byId.end()) return;
                // Taken out and erased before the call, since the callback may call Get and so
                // change the table. The lock on the weak pointer keeps the table alive even if the
                // callback destroys the client.
                HttpCallback done = std::move(it->second);
                t->byId.erase(it);
                if (done) done(response);
            });
    }

    void Run() {
        CurlSession session;
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpRequest request;
            request.url = job.url;
            request.timeoutSeconds = job.timeoutSeconds;
            // The mutex is free during the transfer, so Get can queue more jobs without waiting
            // for the network.
            HttpResponse response = session.Perform(request, &cancel);
            if (cancel.load()) break;
            Deliver(job.id, std::move(response));
        }
    }
};

CurlHttpClient::CurlHttpClient(Application& app) : impl_(std::make_unique<Impl>()) {
    impl_->queue = MainThreadDispatcher::Of(app).queue();
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        impl_->jobs.clear();
    }
    // Without this the join below could wait until the running transfer ends or times out.
    impl_->cancel = true;
    impl_->wake.notify_all();
    if (impl_->worker.joinable()) impl_->worker.join();
}

void CurlHttpClient::Get(const std::string& url, double timeoutSeconds, HttpCallback done) {
    const std::uint64_t id = ++impl_->nextId;
    impl_->callbacks->byId.emplace(id, std::move(done));
    if (!IsWebAddress(url)) {
        impl_->Deliver(id, HttpResponse{0, {}, "not an http or https address: " + url});
        return;
    }
    // Written as a negation so that NaN falls back to the default too, along with zero and
    // negative values.
    if (!(timeoutSeconds > 0.0)) timeoutSeconds = kDefaultTimeoutSeconds;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->jobs.push_back({id, url, timeoutSeconds});
    }
    if (!impl_->worker.joinable()) {
        // The raw pointer stays valid because the destructor joins the thread before impl_ is
        // released.
        impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
    }
    impl_->wake.notify_one();
}

}  // namespace bistro::platform
