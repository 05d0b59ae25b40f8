/*
 * Pairs a platform toast with a real-time wait, then reports the end once.
 */
#include "ads/ToastManager.h"

#include "platform/core/Application.h"
#include "platform/sdk/Toast.h"

namespace bistro::ads {

void ToastManager::ShowToast(std::function<void()> done) {
    done_ = std::move(done);
    isShowing_ = true;
    platform::Toast::Of(app()).Show(message);
    // A wait still running from an earlier toast would otherwise end this one early.
    StopSequence(sequence_);
    sequence_ = StartSequence("Toast", WaitForEnd());
}

platform::Sequence ToastManager::WaitForEnd() {
    co_await platform::WaitRealtime(static_cast<float>(platform::DesktopToast::kSeconds));
    OnAnimationEnd();
}

void ToastManager::OnAnimationEnd() {
    if (!isShowing_) return;
    isShowing_ = false;
    // Moved out first, since the callback may call ShowToast and set a new done_.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace bistro::ads
