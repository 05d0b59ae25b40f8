#pragma once
// Remote configuration: named parameters, each holding a text, that the operators change
// after release. A fetch brings the current parameters; they take effect when activated, so
// the game decides when values may change under it. The desktop build reads one JSON
// document from an address or a file; tests use the fake.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Result.h"

namespace bistro::platform {

class Application;

using RemoteParameters = std::map<std::string, std::string>;

class RemoteConfigService {
public:
    // Whether new parameters were fetched.
    using FetchCallback = std::function<void(bool fetched)>;

    virtual ~RemoteConfigService() = default;

    // Asks for the current parameters, past any cache. `done` runs on the main thread in a
    // later frame, never inside Fetch. A failed fetch changes nothing.
    virtual void Fetch(FetchCallback done) = 0;
    // Makes the last fetched parameters the active ones; false when nothing new was fetched.
    virtual bool Activate() = 0;
    // The active value of a parameter; empty when there is no such parameter.
    virtual std::string GetString(const std::string& key) const = 0;
    // Whether the service's own libraries are present and usable on this device; the
    // answer comes on the main thread in a later frame. The desktop build always has them.
    using DependencyCallback = std::function<void(bool available)>;
    virtual void CheckDependencies(Application& app, DependencyCallback done);

    // The application's service: the desktop one (source from BISTRO_REMOTE_CONFIG) unless
    // Set replaced it.
    static RemoteConfigService& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<RemoteConfigService> service);
};

// Reads a document of parameters: a JSON object whose members are the parameter names. A
// string member is the parameter's text as it stands; any other value (an object, usually)
// is written as compact JSON text. Anything else than an object is an error, and so is a
// document beyond JsonLimits::Remote() (size, depth, text length, number of values); the
// error never quotes the document.
Result<RemoteParameters> ParseRemoteParameters(const std::string& document);

// Reads the document from `source`: an http or https address, or else a file path (a regular
// file within the remote size bound; anything else is refused unread). Nothing of the
// document is read or parsed on the main thread: an address is fetched by the HTTP client's
// worker, a file is read on the application's WorkerThread, and either is parsed there; the
// answer comes in a later frame. With an empty source the service is off and every fetch fails
// silently. A fetch that cannot read or parse the document fails with one warning and leaves the
// parameters as they were.
class DesktopRemoteConfigService final : public RemoteConfigService {
public:
    static constexpr const char* kSourceVariable = "BISTRO_REMOTE_CONFIG";
    static constexpr double kTimeoutSeconds = 10.0;

    DesktopRemoteConfigService(Application& app, std::string source);

    void Fetch(FetchCallback done) override;
    bool Activate() override;
    std::string GetString(const std::string& key) const override;

    const std::string& source() const { return source_; }

private:
    // Runs `work` (a read, a parse) on the application's worker, then Finish.
    void OnWorker(std::function<Result<RemoteParameters>()> work, FetchCallback done);
    void Finish(Result<RemoteParameters> parsed, const FetchCallback& done);

    Application& app_;
    std::string source_;
    std::optional<RemoteParameters> fetched_;
    RemoteParameters active_;
    // Lets an HTTP answer arriving after this service was replaced find it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The test's own remote service: the test sets the parameters the "server" holds and
// whether fetches succeed. Fetch results arrive at the next frame, like real ones.
class FakeRemoteConfigService final : public RemoteConfigService {
public:
    explicit FakeRemoteConfigService(Application& app) : app_(app) {}

    void SetParameter(const std::string& key, std::string text) { server_[key] = std::move(text); }
    void RemoveParameter(const std::string& key) { server_.erase(key); }
    void SetFetchSucceeds(bool succeeds) { fetchSucceeds_ = succeeds; }
    void SetDependenciesAvailable(bool available) { dependenciesAvailable_ = available; }
    void CheckDependencies(Application& app, DependencyCallback done) override;

    void Fetch(FetchCallback done) override;
    bool Activate() override;
    std::string GetString(const std::string& key) const override;

    int fetchCount() const { return fetchCount_; }
    int activateCount() const { return activateCount_; }

private:
    Application& app_;
    RemoteParameters server_;
    std::optional<RemoteParameters> fetched_;
    RemoteParameters active_;
    bool fetchSucceeds_ = true;
    bool dependenciesAvailable_ = true;
    int fetchCount_ = 0;
    int activateCount_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace bistro::platform
