/*
 * Stores requests and their callbacks in order, and answers the oldest through the dispatcher, so
 * that a callback never runs inside Respond.
 */
#include "platform/net/RecordingHttpClient.h"

#include "platform/net/MainThreadDispatcher.h"

namespace bistro::platform {

void RecordingHttpClient::Get(const std::string& url, double timeoutSeconds, HttpCallback done) {
    requests_.push_back({url, timeoutSeconds});
    pending_.push_back(std::move(done));
}

bool RecordingHttpClient::Respond(HttpResponse response) {
    if (pending_.empty()) return false;
    HttpCallback done = std::move(pending_.front());
    // Removes just the callback; the entry in requests_ stays as the record.
    pending_.erase(pending_.begin());
    MainThreadDispatcher::Of(app_).Post([done = std::move(done), response = std::move(response)] {
        if (done) done(response);
    });
    return true;
}

}  // namespace bistro::platform
