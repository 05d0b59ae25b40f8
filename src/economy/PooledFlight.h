#pragma once
// What the world and interface flights share: a pooled object that, once its flight ends,
// calls back and returns to its pool unless the callback sent it on a new flight.
#include <functional>

#include "frame/scheduling/PooledComponent.h"

namespace bistro::economy {

class PooledFlight : public frame::PooledComponent {
public:
    std::function<void()> onTargetReached;  // may be empty

    bool IsFlying() const { return flying_; }

    void Update() override;
    void OnDisabled() override;

protected:
    void BeginFlight() { flying_ = true; }
    // Places the object for the current time; true once the flight is over.
    virtual bool Step() = 0;

private:
    bool flying_ = false;
};

}  // namespace bistro::economy
