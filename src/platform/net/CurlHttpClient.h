#pragma once
// The HttpClient of the desktop build: libcurl on one worker thread, started by the first
// request. Requests are served one after another, in the order they were made.
#include <memory>

#include "platform/net/HttpClient.h"

namespace bistro::platform {

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(Application& app);
    // Cancels the transfer in progress (its callback is dropped) and joins the worker.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Get(const std::string& url, double timeoutSeconds, HttpCallback done) override;
    using HttpClient::Get;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bistro::platform
