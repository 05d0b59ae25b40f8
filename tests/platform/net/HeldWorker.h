#pragma once
// Keeps a WorkerThread busy with a job that waits until Release (or the end of the holder),
// so that a test can show that what it queues behind it waits off the main thread while
// frames go on.
#include <future>

#include "platform/net/WorkerThread.h"

namespace bistro::test {

class HeldWorker {
public:
    explicit HeldWorker(platform::WorkerThread& worker) {
        worker.Run<int>(
            [gate = gate_.get_future().share()] {
                gate.wait();
                return 0;
            },
            nullptr);
    }
    // Declared after the application it holds, so that the worker is let go before the
    // application waits for it.
    ~HeldWorker() { Release(); }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

    void Release() {
        if (released_) return;
        released_ = true;
        gate_.set_value();
    }

private:
    std::promise<void> gate_;
    bool released_ = false;
};

}  // namespace bistro::test
