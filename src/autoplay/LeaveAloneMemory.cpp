/*
 * Keeps a list of targets with the time each rest ends; an entry past its end stops counting even
 * before ForgetExpired() removes it.
 */
#include "autoplay/LeaveAloneMemory.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace bistro::autoplay {

void LeaveAloneMemory::Remember(const platform::Component* target, double now) {
    // A target remembered twice has two entries, and the later end decides.
    resting_.push_back(
        {platform::Ref<platform::Component>(const_cast<platform::Component*>(target)),
         now + kRestSeconds});
}

bool LeaveAloneMemory::Contains(const platform::Component* target, double now) const {
    return std::any_of(resting_.begin(), resting_.end(),
                       [&](const Resting& r) { return r.target.Get() == target && now < r.until; });
}

void LeaveAloneMemory::ForgetExpired(double now) {
    std::erase_if(resting_, [now](const Resting& r) { return !r.target || now >= r.until; });
}

}  // namespace bistro::autoplay
