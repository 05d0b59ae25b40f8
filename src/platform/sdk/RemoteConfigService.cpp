/*
 * Fetches named text parameters, holds them aside and swaps them in only on request. The desktop
 * Fetch takes its route from the source: none, an HTTP request or a file. The last two end in
 * Finish, which keeps a good result in fetched_ and answers the caller; Activate then moves it
 * into active_, the only map GetString reads. The fake goes through the same two stages from a map
 * in memory. Answers that touch a service first check a weak pointer to its alive_, and are
 * dropped without calling done once the service is gone.
 */
#include "platform/sdk/RemoteConfigService.h"

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedFile.h"
#include "platform/data/BoundedJson.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/net/WorkerThread.h"
#include "platform/sdk/UrlOpener.h"

namespace bistro::platform {

namespace {

struct ServiceSlot {
    std::unique_ptr<RemoteConfigService> service;
};

// The document as a fetch sees it: the file's text within the remote bound, parsed.
Result<RemoteParameters> ReadParameterFile(const std::string& path) {
    Result<std::string> text = ReadBoundedFile(path, JsonLimits::Remote().maxBytes);
    if (!text) return Error{path + ": " + text.error()};
    return ParseRemoteParameters(text.value());
}

}  // namespace

RemoteConfigService& RemoteConfigService::Of(Application& app) {
    ServiceSlot& slot = app.State<ServiceSlot>();
    // Built on first use, so the environment variable is read at that moment and later changes to
    // it go unnoticed. An unset variable gives a null pointer, which std::string must not be built
    // from.
    if (!slot.service) {
        const char* source = std::getenv(DesktopRemoteConfigService::kSourceVariable);
        slot.service = std::make_unique<DesktopRemoteConfigService>(app, source ? source : "");
    }
    return *slot.service;
}

void RemoteConfigService::Set(Application& app, std::unique_ptr<RemoteConfigService> service) {
    app.State<ServiceSlot>().service = std::move(service);
}

// ------------------------------------------------------------------ desktop

DesktopRemoteConfigService::DesktopRemoteConfigService(Application& app, std::string source)
    : app_(app), source_(std::move(source)) {}

void DesktopRemoteConfigService::Fetch(FetchCallback done) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Of(app_);
    if (source_.empty()) {
        // Posted rather than called, so that done never runs inside Fetch. The lambda does not
        // touch the service, so it needs no alive_ check.
        dispatcher.Post([done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    if (IsWebAddress(source_)) {
        HttpClient::Of(app_).Get(
            source_, kTimeoutSeconds,
            [this, alive = std::weak_ptr<int>(alive_),
             done = std::move(done)](const HttpResponse& r) mutable {
                if (alive.expired()) return;
                if (!r.error.empty()) {
                    Finish(Error{r.error}, done);
                } else if (!r.ok()) {
                    Finish(Error{"the server answered with status " + std::to_string(r.status)},
                           done);
                } else if (r.body.size() > JsonLimits::Remote().maxBytes) {
                    // Refused for its size at once, rather than copied for the worker.
                    Finish(ParseRemoteParameters(r.body), done);
                } else {
                    OnWorker([body = r.body] { return ParseRemoteParameters(body); },
                             std::move(done));
                }
            });
        return;
    }
    // The path is copied so that the worker never reads the service, which may be destroyed
    // meanwhile.
    OnWorker([path = source_] { return ReadParameterFile(path); }, std::move(done));
}

void DesktopRemoteConfigService::OnWorker(std::function<Result<RemoteParameters>()> work,
                                          FetchCallback done) {
    // A document of a megabyte takes milliseconds to read, and a file named from outside may
    // sit on a slow disk: a frame must not wait for either. Only the parameters come back.
    WorkerThread::Of(app_).Run<Result<RemoteParameters>>(
        std::move(work), [this, alive = std::weak_ptr<int>(alive_),
                          done = std::move(done)](Result<RemoteParameters> parsed) {
            if (!alive.expired()) Finish(std::move(parsed), done);
        });
}

void DesktopRemoteConfigService::Finish(Result<RemoteParameters> parsed,
                                        const FetchCallback& done) {
    // Kept in a local because parsed is moved from before done hears the outcome. A failure leaves
    // an earlier fetch waiting in fetched_, so Activate can still succeed after it.
    const bool fetched = parsed.ok();
    if (!fetched) {
        Log::Warning("remote configuration from {} not used: {}", source_, parsed.error());
    } else {
        fetched_ = std::move(parsed).value();
    }
    if (done) done(fetched);
}

bool DesktopRemoteConfigService::Activate() {
    if (!fetched_) return false;
    // The whole map is replaced, not merged: with a and b active and only a fetched, b reads as
    // empty afterwards.
    active_ = std::move(*fetched_);
    // A moved-from optional still holds a value; without the reset a second Activate would replace
    // the active parameters with the moved-from map and return true.
    fetched_.reset();
    return true;
}

std::string DesktopRemoteConfigService::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

// ------------------------------------------------------------------ fake

void FakeRemoteConfigService::Fetch(FetchCallback done) {
    ++fetchCount_;
    // Outcome and parameters are captured at the call, so changes the test makes before the answer
    // arrives do not alter a fetch under way.
    const bool succeeds = fetchSucceeds_;
    RemoteParameters snapshot = server_;
    MainThreadDispatcher::Of(app_).Post([this, alive = std::weak_ptr<int>(alive_), succeeds,
                                         snapshot = std::move(snapshot),
                                         done = std::move(done)]() mutable {
        if (alive.expired()) return;
        if (succeeds) fetched_ = std::move(snapshot);
        if (done) done(succeeds);
    });
}

bool FakeRemoteConfigService::Activate() {
    ++activateCount_;
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    fetched_.reset();
    return true;
}

std::string FakeRemoteConfigService::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

void RemoteConfigService::CheckDependencies(Application& app, DependencyCallback done) {
    MainThreadDispatcher::Of(app).Post([done = std::move(done)] { done(true); });
}

void FakeRemoteConfigService::CheckDependencies(Application& app, DependencyCallback done) {
    MainThreadDispatcher::Of(app).Post(
        [done = std::move(done), available = dependenciesAvailable_] { done(available); });
}

}  // namespace bistro::platform
