/*
 * Collects work under a mutex and runs it in batches on the main thread, through a queue that
 * posting threads share and that can be closed.
 */
#include "platform/net/MainThreadDispatcher.h"

namespace bistro::platform {

void MainThreadDispatcher::Queue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    pending_.push_back(std::move(work));
}

bool MainThreadDispatcher::Queue::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

MainThreadDispatcher::MainThreadDispatcher() : queue_(std::make_shared<Queue>()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    // Declared outside the lock's scope, so dropped work is destroyed after unlocking; a
    // destructor that posts again would otherwise deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(queue_->mutex_);
        queue_->closed_ = true;
        dropped.swap(queue_->pending_);
    }
}

MainThreadDispatcher& MainThreadDispatcher::Of(Application& app) {
    if (auto* existing = app.GetSystem<MainThreadDispatcher>()) return *existing;
    return app.AddSystem(std::make_unique<MainThreadDispatcher>());
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queue_->mutex_);
        // Swapping the list out lets the work run unlocked, so it may call Post itself.
        batch.swap(queue_->pending_);
    }
    for (auto& work : batch) {
        if (work) work();
    }
}

std::size_t MainThreadDispatcher::pendingCount() const {
    std::lock_guard lock(queue_->mutex_);
    return queue_->pending_.size();
}

}  // namespace bistro::platform
