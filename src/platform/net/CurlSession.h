#pragma once
// One libcurl handle that performs requests on the calling thread, for the threads that own
// their network work (the HTTP client's worker, the analytics uploader). Never used on the
// main thread: a request waits for the whole transfer. A session is confined to one thread.
#include <atomic>
#include <string>

#include "platform/net/HttpClient.h"

namespace bistro::platform {

struct HttpRequest {
    std::string url;                                             // http or https only
    double timeoutSeconds = HttpClient::kDefaultTimeoutSeconds;  // the whole transfer
    bool post = false;                                           // POST `body`, else GET
    std::string body;
    std::string contentType = "application/json";
};

class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // The outcome; a transfer that broke off (refused, timed out, cancelled, too large) has
    // status 0 and says why in `error`. `cancel`, when given, stops the transfer as soon as
    // it reads true (checked while the transfer runs).
    HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

private:
    void* curl_ = nullptr;
};

}  // namespace bistro::platform
