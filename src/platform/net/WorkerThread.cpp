/*
 * Runs queued closures on one thread and pairs each with a delivery closure by id. Enqueue leaves
 * the delivery in a main-thread table and sends just the work across; once the work returns, the
 * loop posts the id, and the main thread looks up and calls the delivery. The mutex guards jobs
 * and stopping, not the table or nextId, so Enqueue belongs on the main thread.
 */
#include "platform/net/WorkerThread.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/net/MainThreadDispatcher.h"

namespace bistro::platform {

namespace {

// Main-thread only: what to call with each job's result, by job id. The worker reaches it
// through a weak pointer, so a result arriving after the worker object is gone is dropped.
struct DeliveryTable {
    std::unordered_map<std::uint64_t, std::function<void()>> byId;
};

struct QueuedWork {
    std::uint64_t id = 0;
    std::function<void()> work;
};

struct WorkerSlot {
    std::unique_ptr<WorkerThread> worker;
};

}  // namespace

struct WorkerThread::Impl {
    std::shared_ptr<MainThreadDispatcher::Queue> queue;
    std::shared_ptr<DeliveryTable> deliveries = std::make_shared<DeliveryTable>();
    std::uint64_t nextId = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QueuedWork> jobs;
    bool stopping = false;
    std::thread thread;

    void Loop() {
        for (;;) {
            QueuedWork job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Tested before the queue, so a stop wins over jobs still waiting.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job.work();
            // What the job holds is let go of here, on the thread that used it.
            job.work = nullptr;
            queue->Post([table = std::weak_ptr<DeliveryTable>(deliveries), id = job.id] {
                const auto t = table.lock();
                if (!t) return;
                auto it = t->byId.find(id);
                if (it == t->byId.end()) return;
                // Erased before the call because the delivery may enqueue more work and so change
                // the table.
                std::function<void()> deliver = std::move(it->second);
                t->byId.erase(it);
                deliver();
            });
        }
    }
};

WorkerThread::WorkerThread(Application& app) : impl_(std::make_unique<Impl>()) {
    impl_->queue = MainThreadDispatcher::Of(app).queue();
}

WorkerThread::~WorkerThread() {
    // Receives the unstarted jobs, so that whatever they captured is destroyed at the end of this
    // destructor, outside the lock and after the join.
    std::deque<QueuedWork> dropped;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        dropped.swap(impl_->jobs);
    }
    impl_->wake.notify_all();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void WorkerThread::Enqueue(std::function<void()> work, std::function<void()> deliver) {
    const std::uint64_t id = ++impl_->nextId;
    impl_->deliveries->byId.emplace(id, std::move(deliver));
    {
        std::lock_guard lock(impl_->mutex);
        impl_->jobs.push_back({id, std::move(work)});
    }
    // Joinable from the first job until the destructor, so the thread is started once.
    if (!impl_->thread.joinable())
        impl_->thread = std::thread([impl = impl_.get()] { impl->Loop(); });
    impl_->wake.notify_one();
}

// The slot in the application's state owns the worker, so later calls with the same application
// return the same one.
WorkerThread& WorkerThread::Of(Application& app) {
    WorkerSlot& slot = app.State<WorkerSlot>();
    if (!slot.worker) slot.worker = std::make_unique<WorkerThread>(app);
    return *slot.worker;
}

}  // namespace bistro::platform
