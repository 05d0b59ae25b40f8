/*
 * Shows one message at a time without a timer: Show stores the text and a deadline, and Showing
 * compares that deadline with the clock whenever it is asked.
 */
#include "platform/sdk/Toast.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::platform {

namespace {
struct ToastSlot {
    std::unique_ptr<Toast> toast;
};
}  // namespace

Toast& Toast::Of(Application& app) {
    ToastSlot& slot = app.State<ToastSlot>();
    if (!slot.toast) slot.toast = std::make_unique<DesktopToast>(app.time());
    return *slot.toast;
}

void Toast::Set(Application& app, std::unique_ptr<Toast> toast) {
    app.State<ToastSlot>().toast = std::move(toast);
}

void DesktopToast::Show(const std::string& message) {
    Log::Info("toast: {}", message);
    message_ = message;
    // Shown at 10.0, a message is gone from 12.0 on.
    expiresAt_ = time_.realtimeSinceStartup + kSeconds;
}

std::optional<std::string> DesktopToast::Showing() const {
    // An empty message counts as none, which also covers the time before the first Show.
    if (message_.empty() || time_.realtimeSinceStartup >= expiresAt_) return std::nullopt;
    return message_;
}

}  // namespace bistro::platform
