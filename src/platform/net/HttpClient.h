#pragma once
// HTTP GET for the game's few outside documents (remote configuration, the connectivity
// probe, promotional media). Requests run off the main thread; every result is delivered on
// the main thread at the start of a later frame, never inside Get itself.
#include <functional>
#include <memory>
#include <string>

namespace bistro::platform {

class Application;

struct HttpResponse {
    // The HTTP status of the last response; 0 when none arrived.
    long status = 0;
    // The body as received (text or bytes).
    std::string body;
    // Why no response arrived (refused address, connection failure, time-out, cancelled);
    // empty when one did, whatever its status.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    // Bodies above this size are refused, so a wrong address cannot exhaust memory.
    static constexpr std::size_t kMaxBodyBytes = 64u << 20;

    virtual ~HttpClient() = default;

    // GETs an http or https address (redirects followed, within those schemes only) and
    // calls `done` on the main thread with the outcome. `timeoutSeconds` bounds the whole
    // transfer. A caller that may be gone by then captures a Ref, not a pointer. Callbacks
    // still pending when the client is destroyed are dropped without being called.
    virtual void Get(const std::string& url, double timeoutSeconds, HttpCallback done) = 0;
    void Get(const std::string& url, HttpCallback done) {
        Get(url, kDefaultTimeoutSeconds, std::move(done));
    }

    // The application's client: the libcurl one unless Set replaced it.
    static HttpClient& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<HttpClient> client);
};

}  // namespace bistro::platform
