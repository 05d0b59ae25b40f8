/*
 * Checks that jobs run one after another on a worker thread while their results come back through
 * the main thread's dispatcher. Frames go on while a job blocks, and a result that is already
 * queued is dropped once its worker is destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Application.h"
#include "platform/net/HeldWorker.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/net/WorkerThread.h"

namespace worker_thread_test {

using namespace bistro::platform;
using bistro::test::HeldWorker;
using bistro::test::PumpFramesUntil;

namespace {

TEST(WorkerThreadTest, AJobThatWaitsHoldsUpNoFrameAndItsResultComesOnTheMainThreadInOrder) {
    Application app;
    WorkerThread& worker = WorkerThread::Of(app);
    EXPECT_EQ(&WorkerThread::Of(app), &worker);
    // Occupies the worker first, so the two jobs below have to queue behind it until Release.
    HeldWorker held(worker);

    std::vector<std::string> results;
    std::thread::id ranOn;
    std::thread::id deliveredOn;
    worker.Run<std::string>(
        [&ranOn] {
            // Written on the worker and read only after both results have arrived.
            ranOn = std::this_thread::get_id();
            return std::string("first");
        },
        [&](std::string r) {
            deliveredOn = std::this_thread::get_id();
            results.push_back(std::move(r));
        });
    worker.Run<std::string>([] { return std::string("second"); },
                            [&](std::string r) { results.push_back(std::move(r)); });

    // The frames go on while the worker is held.
    for (int i = 0; i < 20; ++i) app.Frame(0.02f);
    EXPECT_TRUE(results.empty());

    held.Release();
    ASSERT_TRUE(PumpFramesUntil(app, [&] { return results.size() == 2; }));
    EXPECT_EQ(results, (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(WorkerThreadTest, AResultIsNeverDeliveredInsideRunNorAfterTheWorkerIsGone) {
    Application app;
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Of(app);
    int delivered = 0;
    {
        // A worker of the test's own, so that it can end before the application does.
        WorkerThread worker(app);
        worker.Run<int>([] { return 1; }, [&](int) { ++delivered; });
        EXPECT_EQ(delivered, 0);
        // The job has run and its result waits in the main thread's queue.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits without stepping frames, since a frame would deliver the result before the worker
        // is gone.
        while (dispatcher.pendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_EQ(dispatcher.pendingCount(), 1u);
    }
    app.Frame(0.02f);
    // The result was queued, yet the frame after the worker's end must not call the callback.
    EXPECT_EQ(delivered, 0);
}

}  // namespace

}  // namespace worker_thread_test
