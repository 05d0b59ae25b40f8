#pragma once
// Keeps a worker's walking speed in step with the frenzy: its designer speed times the
// frenzy's multiplier (1 while no frenzy runs).
#include "characters/humanoids/Movement.h"
#include "frenzy/FrenzyManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::staff {

class RewardedWorkerSpeedManager : public platform::Component {
public:
    static constexpr const char* kClassName = "RewardedWorkerSpeedManager";

    // The movement's LinearSpeed when this was created.
    float DefaultSpeed() const { return defaultSpeed_; }

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& /*b*/) {}

private:
    void Apply();

    platform::Ref<characters::Movement> movement_;
    platform::Ref<frenzy::FrenzyManager> frenzy_;
    float defaultSpeed_ = 0.0f;
};

}  // namespace bistro::staff
