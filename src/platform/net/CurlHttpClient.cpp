/*
 * Serves GET requests one at a time with a single curl handle that lives on the worker thread. Get
 * files the callback under a new id and queues a Job; Run takes the job, Perform carries it out,
 * and Deliver posts the response to the main thread, where the callback is looked up by id. The
 * mutex guards the job list and the stopping flag, cancel is atomic, and the callback table and
 * nextId belong to the main thread.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/net/MainThreadDispatcher.h"
#include "platform/sdk/UrlOpener.h"

namespace bistro::platform {

namespace {

// Main-thread only: the callbacks of the requests in flight, by request id. Worker results
// reach it through a weak pointer, so a result arriving after the client is gone is dropped.
struct CallbackTable {
    std::unordered_map<std::uint64_t, HttpCallback> byId;
};

// Carries an id in place of the callback, so whatever the callback captured is never touched or
// destroyed on the worker.
struct Job {
    std::uint64_t id = 0;
    std::string url;
    double timeoutSeconds = 0.0;
};

// State of one transfer, reached by the curl callbacks through their user pointer. It lives on the
// stack of Perform, which blocks until curl is done with it.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Tested before appending, so the body never grows past the limit.
    if (t->body.size() + n > HttpClient::kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

// A nonzero result makes curl abort. curl also calls this while no data arrives, so a stalled
// transfer can be cancelled too.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

void InitCurlOnce() {
    // curl_global_init is not thread-safe; the first client of the process does it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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
                // The callback is taken out of the table before it runs: it may call Get, whose
                // insertion could invalidate the iterator. It also cannot run twice.
                HttpCallback done = std::move(it->second);
                t->byId.erase(it);
                if (done) done(response);
            });
    }

    void Run() {
        CURL* curl = curl_easy_init();
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                // The condition covers spurious wake-ups and jobs queued before the worker began
                // to wait.
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpResponse response;
            // Without a handle, jobs are still answered with an error, so no caller waits in vain.
            if (!curl) {
                response.error = "the HTTP library could not be started";
            } else {
                response = Perform(curl, job);
            }
            if (cancel.load()) break;
            Deliver(job.id, std::move(response));
        }
        if (curl) curl_easy_cleanup(curl);
    }

    HttpResponse Perform(CURL* curl, const Job& job) {
        // Reset keeps the connection cache, so repeated requests to one host reuse it.
        curl_easy_reset(curl);
        Transfer transfer;
        transfer.cancel = &cancel;
        char errorText[CURL_ERROR_SIZE] = {};
        // curl reads 0 as no limit, so 0.0004 seconds becomes 1 ms instead of 0. The cap of one
        // day keeps the cast within a 32-bit long.
        const long timeoutMs =
            std::max(1L, static_cast<long>(std::min(job.timeoutSeconds, 86400.0) * 1000.0));

        curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        // Signals cannot interrupt a worker thread's name lookup; without this curl would.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "bistro");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        // curl leaves progress calls off by default; without this line CheckCancel would not be
        // called.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

        const CURLcode code = curl_easy_perform(curl);
        HttpResponse response;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        if (code == CURLE_OK) {
            response.body = std::move(transfer.body);
        } else if (transfer.tooLarge) {
            response.error =
                "the response is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        } else {
            response.error = errorText[0] ? std::string(errorText) : curl_easy_strerror(code);
        }
        // A response that broke off is no response: its status must not pass for a result.
        if (!response.error.empty()) response.status = 0;
        return response;
    }
};

CurlHttpClient::CurlHttpClient(Application& app) : impl_(std::make_unique<Impl>()) {
    impl_->queue = MainThreadDispatcher::Of(app).queue();
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep. The join below must finish before Impl is freed, since the worker holds
        // a plain pointer to it.
        impl_->stopping = true;
        impl_->jobs.clear();
    }
    impl_->cancel = true;
    impl_->wake.notify_all();
    if (impl_->worker.joinable()) impl_->worker.join();
}

void CurlHttpClient::Get(const std::string& url, double timeoutSeconds, HttpCallback done) {
    const std::uint64_t id = ++impl_->nextId;
    impl_->callbacks->byId.emplace(id, std::move(done));
    if (!IsWebAddress(url)) {
        // A refused address is answered through the queue as well, so the callback does not run
        // inside Get.
        impl_->Deliver(id, HttpResponse{0, {}, "not an http or https address: " + url});
        return;
    }
    // Zero, negative and NaN time-outs all fall back to the default.
    if (!(timeoutSeconds > 0.0)) timeoutSeconds = kDefaultTimeoutSeconds;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->jobs.push_back({id, url, timeoutSeconds});
    }
    // Not joinable means not started yet. The job is already queued, so the new worker finds it on
    // its first check.
    if (!impl_->worker.joinable()) {
        InitCurlOnce();
        impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
    }
    impl_->wake.notify_one();
}

}  // namespace bistro::platform
