#pragma once
// The worker a frenzy adds: on the frenzy's object, it gives the frenzy's reserved shelver
// the targets of every other shelver of the scene, and brings it in, empty-handed at its idle
// spot, for exactly as long as the frenzy runs.
#include "frenzy/FrenzyManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "staff/Humanoid_Shelver.h"

namespace bistro::rewarded {

class FrenzyReservedShelver final : public platform::Component {
public:
    static constexpr const char* kClassName = "FrenzyReservedShelver";

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B&) {}

private:
    void GiveTargets();
    void UpdateShelver();

    platform::Ref<frenzy::FrenzyManager> frenzy_;
    platform::Ref<staff::Humanoid_Shelver> given_;  // the shelver the targets went to
};

}  // namespace bistro::rewarded
