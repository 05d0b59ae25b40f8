/*
 * Keeps one client per Application in its state, making the libcurl one when Of finds the slot
 * empty.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Application.h"
#include "platform/net/CurlHttpClient.h"

namespace bistro::platform {

namespace {
struct ClientSlot {
    std::unique_ptr<HttpClient> client;
};
}  // namespace

HttpClient& HttpClient::Of(Application& app) {
    ClientSlot& slot = app.State<ClientSlot>();
    if (!slot.client) slot.client = std::make_unique<CurlHttpClient>(app);
    return *slot.client;
}

void HttpClient::Set(Application& app, std::unique_ptr<HttpClient> client) {
    // Destroys the previous client, so references obtained from Of earlier must not be used
    // afterwards.
    app.State<ClientSlot>().client = std::move(client);
}

}  // namespace bistro::platform
