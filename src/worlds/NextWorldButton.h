#pragma once
// A button that loads the next world in the list; after the last comes the first. It does
// not ask whether the player has reached that world.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"

namespace bistro::worlds {

class NextWorldButton : public platform::Component {
public:
    static constexpr const char* kClassName = "NextWorldButton";

    platform::Ref<platform::Button> button;

    void OnCreated() override;
    void OnClick();

    template <class B>
    static void Describe(B& b) {
        b.Field("button", &NextWorldButton::button);
        b.Rule("button", "must name the button",
               [](const NextWorldButton& n) { return static_cast<bool>(n.button); });
    }
};

}  // namespace bistro::worlds
