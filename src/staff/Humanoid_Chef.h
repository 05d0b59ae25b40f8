#pragma once
// A staff chef: once enabled it walks to its cooking table's cook spot, takes the station
// over as its main chef and stays there. Leaving (disabled, or back to its pool) gives the
// station up, but a run already going finishes without it.
#include "kitchen/CookingTable.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"
#include "staff/Humanoid_Staff.h"

namespace bistro::staff {

class Humanoid_Chef : public Humanoid_Staff {
public:
    static constexpr const char* kClassName = "Humanoid_Chef";

    platform::Ref<kitchen::CookingTable> cookingTable;
    bool goingToTable = false;  // walking to the station, not yet its chef

    // (Re)starts the walk to the station; also started whenever the chef is enabled.
    void GoToTable();

    void OnEnabled() override;
    void Update() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        Humanoid_Staff::Describe(b);
        b.Field("cookingTable", &Humanoid_Chef::cookingTable);
        b.Method("GoToTable", &Humanoid_Chef::GoToTable);
        b.Rule("cookingTable", "must name the station to cook at",
               [](const Humanoid_Chef& c) { return static_cast<bool>(c.cookingTable); });
    }

private:
    kitchen::ChefManagerBase* Manager() const;
    platform::Sequence WalkToTable();

    platform::SequenceHandle walk_;
};

}  // namespace bistro::staff
