#include "rewarded/UIRewardedImpl.h"

namespace bistro::rewarded {

void UIRewardedImpl::SetIsAvailable(bool available) {
    available_ = available;
    if (IsAlwaysAvailable()) return;
    if (available)
        GotAvailable.Raise();
    else
        GotUnavailable.Raise();
}

const services::Rewarded_RemoteData& UIRewardedImpl::R() const {
    // A kind without its settings (only possible in code, data refuses it) is never offered.
    static const services::Rewarded_RemoteData kOff{};
    return remote ? remote->Data() : kOff;
}

}  // namespace bistro::rewarded
