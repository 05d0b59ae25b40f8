#pragma once
// What the cook has given up on lately. A chore that keeps the cook waiting for nothing is
// dropped for a while, as a person would go and do something else: taken up again at once,
// it would hold the cook there for ever. No chore is made about a target while it rests.
#include <vector>

#include "platform/core/Handle.h"

namespace bistro::platform {
class Component;
}  // namespace bistro::platform

namespace bistro::autoplay {

class LeaveAloneMemory {
public:
    // How long a target given up on is left alone before the cook may try it again.
    static constexpr double kRestSeconds = 30.0;  // seconds [Limit: > 0]

    // Leaves `target` alone from `now` for kRestSeconds.
    void Remember(const platform::Component* target, double now);
    bool Contains(const platform::Component* target, double now) const;
    // Drops what has rested long enough, or is gone.
    void ForgetExpired(double now);

private:
    struct Resting {
        platform::Ref<platform::Component> target;
        double until = 0.0;
    };
    std::vector<Resting> resting_;
};

}  // namespace bistro::autoplay
