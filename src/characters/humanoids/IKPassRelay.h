#pragma once
// Passes on the inverse-kinematics pass of the animator on its object, so that components
// elsewhere (the carrying hands) can set hand goals on a model they do not own.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::characters {

class IKPassRelay : public platform::Component {
public:
    static constexpr const char* kClassName = "IKPassRelay";

    platform::Event<int> IKPass;  // argument: the animation layer

    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B&) {}

private:
    platform::EventConnection connection_;
};

}  // namespace bistro::characters
