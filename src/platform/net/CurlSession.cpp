#include "platform/net/CurlSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/sdk/UrlOpener.h"

namespace bistro::platform {

namespace {

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > HttpClient::kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

void InitCurlOnce() {
    // curl_global_init is not thread-safe; the first session of the process does it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlSession::CurlSession() {
    InitCurlOnce();
    curl_ = curl_easy_init();
}

CurlSession::~CurlSession() {
    if (curl_) curl_easy_cleanup(static_cast<CURL*>(curl_));
}

HttpResponse CurlSession::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    HttpResponse response;
    if (!curl_) {
        response.error = "the HTTP library could not be started";
        return response;
    }
    if (!IsWebAddress(request.url)) {
        response.error = "not an http or https address: " + request.url;
        return response;
    }
    CURL* curl = static_cast<CURL*>(curl_);
    // Reset keeps the connection cache, so repeated requests to one host reuse it.
    curl_easy_reset(curl);
    Transfer transfer;
    transfer.cancel = cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    const double timeout =
        request.timeoutSeconds > 0.0 ? request.timeoutSeconds : HttpClient::kDefaultTimeoutSeconds;
    const long timeoutMs = std::max(1L, static_cast<long>(std::min(timeout, 86400.0) * 1000.0));

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Signals cannot interrupt a worker thread's name lookup; without this curl would.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "bistro");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_slist* headers = nullptr;
    if (request.post) {
        // A POST keeps to the address it was made to: a redirect must not turn it into a GET.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        const std::string type = "Content-Type: " + request.contentType;
        headers = curl_slist_append(headers, type.c_str());
        // Without this curl waits a second for a "100 Continue" on larger bodies.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (headers) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(headers);
    }
    if (code == CURLE_OK) {
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
        response.error =
            "the response is larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    } else {
        response.error = errorText[0] ? std::string(errorText) : curl_easy_strerror(code);
    }
    // A response that broke off is no response: its status must not pass for a result.
    if (!response.error.empty()) response.status = 0;
    return response;
}

}  // namespace bistro::platform
