/*
 * Checks the queue that carries work from other threads to the main thread. Posted work waits
 * until Application::Frame runs it, in the order it was posted, and work posted during a frame is
 * left for the next one. The queue can outlive its application, after which it is closed and runs
 * nothing.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Application.h"
#include "platform/net/MainThreadDispatcher.h"

namespace main_thread_dispatcher_test {

using namespace bistro::platform;

namespace {

TEST(MainThreadDispatcherTest, WorkFromAnotherThreadRunsOnTheMainThreadAtTheNextFrameInOrder) {
    Application app;
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Of(app);
    EXPECT_EQ(&MainThreadDispatcher::Of(app), &dispatcher);

    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            dispatcher.Post([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining before any frame makes the pending count exactly three and shows that posting alone
    // runs nothing.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(dispatcher.pendingCount(), 3u);

    app.Frame(0.02f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadDispatcherTest, WorkPostedWhileRunningWaitsForTheNextFrame) {
    Application app;
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Of(app);
    std::vector<int> frames;
    dispatcher.Post([&] {
        frames.push_back(app.time().frameCount);
        // Posted from inside running work: if the outer call records frame n, this one must record
        // n + 1, not n again.
        dispatcher.Post([&] { frames.push_back(app.time().frameCount); });
    });
    app.Frame(0.02f);
    ASSERT_EQ(frames.size(), 1u);
    app.Frame(0.02f);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST(MainThreadDispatcherTest, AQueueKeptPastTheApplicationTakesWorkAndRunsNothing) {
    std::shared_ptr<MainThreadDispatcher::Queue> queue;
    bool ran = false;
    {
        Application app;
        // The shared pointer keeps the queue alive after the application and its dispatcher are
        // gone.
        queue = MainThreadDispatcher::Of(app).queue();
        queue->Post([&] { ran = true; });  // still pending when the application ends
    }
    EXPECT_TRUE(queue->closed());
    queue->Post([&] { ran = true; });
    // Covers both posts, the one left pending at the end and the one made after closing.
    EXPECT_FALSE(ran);
}

}  // namespace

}  // namespace main_thread_dispatcher_test
