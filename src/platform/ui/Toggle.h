#pragma once
// An on/off interface control. A click flips it; every change of isOn (by a click or by
// SetIsOn) runs onValueChanged with the new value. A toggle needs a raycast target (an
// Image) on its object or its children to be hit.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/PointerHandler.h"

namespace bistro::platform {

class Toggle : public Component, public PointerHandler {
public:
    static constexpr const char* kClassName = "Toggle";

    CallList<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return isOn_; }
    // Runs onValueChanged only when the value changes.
    void SetIsOn(bool on);
    // Sets the value without telling anyone (a display brought in line with a store).
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // Flips it when interactable (enabled, active, not under a non-interactable group).
    void Click();
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData&) override { Click(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("isOn", &Toggle::isOn_);
        b.Field("onValueChanged", &Toggle::onValueChanged);
        b.Field("interactable", &Toggle::interactable);
        b.Method("SetIsOn", &Toggle::SetIsOn);
        b.Method("Click", &Toggle::Click);
    }

private:
    bool isOn_ = false;
};

}  // namespace bistro::platform
