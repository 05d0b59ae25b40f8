/*
 * Passes the address currently held in value to the running application's URL opener.
 */
#include "frame/events/ScriptableURL.h"

#include "platform/core/Application.h"
#include "platform/sdk/UrlOpener.h"

namespace bistro::frame {

void ScriptableURL::Open() {
    platform::Application& app = platform::Application::Current();
    platform::UrlOpener::Of(app).Open(value);
}

}  // namespace bistro::frame
