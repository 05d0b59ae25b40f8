#pragma once
// A button that loads the previous world in the list; before the first comes the last. It
// does not ask whether the player has reached that world.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

namespace bistro::worlds {

class PreviousWorldButton : public platform::Component {
public:
    static constexpr const char* kClassName = "PreviousWorldButton";

    platform::Ref<platform::Button> button;

    void OnCreated() override;
    void OnClick();

    template <class B>
    static void Describe(B& b) {
        b.Field("button", &PreviousWorldButton::button);
        b.Rule("button", "must name the button",
               [](const PreviousWorldButton& p) { return static_cast<bool>(p.button); });
    }
};

}  // namespace bistro::worlds
