#pragma once
// A door that stands open while any character is near it. Wire a HumanoidTrigger's enter
// list to HumanoidEntered and its exit list to HumanoidExited.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "customers/DoorPart.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class DoorManager : public platform::Component {
public:
    static constexpr const char* kClassName = "DoorManager";

    std::vector<platform::Ref<DoorPart>> parts;

    bool IsOpen() const { return isOpen_; }
    // Sets every part's goal to its open or closed scale.
    void SetIsOpen(bool open);
    const std::vector<platform::Ref<characters::Humanoid>>& NearbyHumanoids() const {
        return nearby_;
    }

    void HumanoidEntered(characters::Humanoid* humanoid);
    void HumanoidExited(characters::Humanoid* humanoid);

    void OnFirstActivated() override;
    // Drops characters gone back to their pool (they never report leaving); the door itself
    // follows at the next enter or exit.
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("parts", &DoorManager::parts);
        b.Method("HumanoidEntered", &DoorManager::HumanoidEntered);
        b.Method("HumanoidExited", &DoorManager::HumanoidExited);
    }

private:
    void Refresh() { SetIsOpen(!nearby_.empty()); }

    bool isOpen_ = false;
    std::vector<platform::Ref<characters::Humanoid>> nearby_;
};

}  // namespace bistro::customers
