#pragma once
// One worker thread for the slow reads a frame must not wait on (a file named from outside,
// which may sit on a slow disk or a network share). Jobs run one after another, in the order
// they were given; each one's result is handed to the main thread through the
// MainThreadDispatcher, at the start of a later frame and never inside Run itself.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace bistro::platform {

class Application;

class WorkerThread {
public:
    explicit WorkerThread(Application& app);
    // Drops the jobs not started, waits for the one running, and drops every result not
    // yet delivered: their callbacks are never called.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `work` on the worker, then `done` with its result on the main thread. `work`
    // runs on another thread: it captures plain data only, touches no game state and does
    // not throw. `done` stays on the main thread; a caller that may be gone by then
    // captures a weak handle.
    template <class T>
    void Run(std::function<T()> work, std::function<void(T)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Enqueue([work = std::move(work), result] { result->emplace(work()); },
                [done = std::move(done), result] {
                    if (done) done(std::move(**result));
                });
    }

    // The application's worker, made on first use; the thread starts with the first job.
    static WorkerThread& Of(Application& app);

private:
    void Enqueue(std::function<void()> work, std::function<void()> deliver);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bistro::platform
