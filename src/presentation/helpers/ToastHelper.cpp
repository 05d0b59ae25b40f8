#include "presentation/helpers/ToastHelper.h"

#include "platform/core/Application.h"
#include "platform/sdk/Toast.h"

namespace bistro::presentation {

// A described method: call lists hand it its argument by value.
void ToastHelper::TryShow(std::string message) {  // NOLINT(performance-unnecessary-value-param)
    if (message.empty()) return;
    platform::Toast::Of(platform::Application::Current()).Show(message);
}

}  // namespace bistro::presentation
