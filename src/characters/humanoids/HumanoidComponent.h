#pragma once
// A part of a character that works for its Humanoid (the animation driver, the model's
// manager), found on the same object.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class Humanoid;

class HumanoidComponent : public platform::Component {
public:
    // Looked up when created, and again while missing.
    characters::Humanoid* GetHumanoid();

    void OnCreated() override;

    template <class B>
    static void Describe(B&) {}

private:
    platform::Ref<characters::Humanoid> humanoid_;
};

}  // namespace bistro::characters
