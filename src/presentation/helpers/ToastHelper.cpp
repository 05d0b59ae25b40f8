/*
 * Forwards a non-empty message to the toast service of the current application, looked up afresh
 * on each call.
 */
#include "presentation/helpers/ToastHelper.h"

#include "platform/core/Application.h"
#include "platform/sdk/Toast.h"

namespace bistro::presentation {

void ToastHelper::TryShow(std::string message) {
    if (message.empty()) return;
    platform::Toast::Of(platform::Application::Current()).Show(message);
}

}  // namespace bistro::presentation
