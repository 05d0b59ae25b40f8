#pragma once
// An HttpClient for tests: requests are recorded and answered by the test. Answers are
// delivered like real ones, on the main thread at the start of the next frame.
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace bistro::platform {

class RecordingHttpClient final : public HttpClient {
public:
    struct Request {
        std::string url;
        double timeoutSeconds = 0.0;
    };

    explicit RecordingHttpClient(Application& app) : app_(app) {}

    void Get(const std::string& url, double timeoutSeconds, HttpCallback done) override;
    using HttpClient::Get;

    // Every request made, answered or not, in order.
    const std::vector<Request>& requests() const { return requests_; }
    std::size_t pendingCount() const { return pending_.size(); }
    // Answers the oldest unanswered request; false when none is waiting.
    bool Respond(HttpResponse response);
    bool Respond(long status, std::string body) {
        return Respond(HttpResponse{status, std::move(body), {}});
    }
    bool Fail(std::string error) { return Respond(HttpResponse{0, {}, std::move(error)}); }

private:
    Application& app_;
    std::vector<Request> requests_;
    std::vector<HttpCallback> pending_;
};

}  // namespace bistro::platform
