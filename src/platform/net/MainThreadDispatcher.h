#pragma once
// Hands work from other threads (HTTP workers, outside SDK callbacks) to the main thread,
// where all game state lives. Queued work runs at the start of the next frame, before input.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Application.h"

namespace bistro::platform {

class MainThreadDispatcher final : public FrameSystem {
public:
    // The queue shared with posting threads. It outlives the dispatcher, so a thread that
    // finishes after the application is gone posts into a closed queue and nothing runs.
    class Queue {
    public:
        // Thread-safe. Dropped (and destroyed on the calling thread) once the queue is closed,
        // so work posted from a worker should capture plain data and weak handles only.
        void Post(std::function<void()> work);
        bool closed() const;

    private:
        friend class MainThreadDispatcher;
        mutable std::mutex mutex_;
        std::vector<std::function<void()>> pending_;
        bool closed_ = false;
    };

    MainThreadDispatcher();
    ~MainThreadDispatcher() override;

    // The application's dispatcher, added as a frame system on first use. Main thread only.
    static MainThreadDispatcher& Of(Application& app);

    // Thread-safe; `work` runs on the main thread at the start of the next frame.
    void Post(std::function<void()> work) { queue_->Post(std::move(work)); }
    // For threads that may outlive the application.
    std::shared_ptr<Queue> queue() const { return queue_; }

    // Runs, in posting order, what was queued before the call; work posted meanwhile
    // (by the work itself or by another thread) waits for the next run.
    void RunPending();
    std::size_t pendingCount() const;

    void OnInput() override { RunPending(); }

private:
    std::shared_ptr<Queue> queue_;
};

}  // namespace bistro::platform
