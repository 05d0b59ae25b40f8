#pragma once
// One star of the rate-us row. Pressing it, or sliding the pointer onto or off it, raises
// Clicked, so that dragging along the row picks the star under the finger; so does its
// button. Selected, it shows its fill image.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"

namespace bistro::engagement {

class RateUsStar final : public platform::Component, public platform::PointerHandler {
public:
    static constexpr const char* kClassName = "RateUsStar";

    platform::Ref<platform::Image> fillImage;
    platform::Ref<platform::Button> button;  // optional
    platform::Event<RateUsStar*> Clicked;

    bool IsSelected() const;
    void SetIsSelected(bool selected);
    void Click() { Clicked.Raise(this); }

    void OnPointerDown(const platform::PointerEventData&) override { Click(); }
    void OnPointerEnter(const platform::PointerEventData&) override { Click(); }
    void OnPointerExit(const platform::PointerEventData&) override { Click(); }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("fillImage", &RateUsStar::fillImage);
        b.Field("button", &RateUsStar::button);
        b.Method("Click", &RateUsStar::Click);
        b.Rule("fillImage", "must name the image shown while the star is selected",
               [](const RateUsStar& s) { return static_cast<bool>(s.fillImage); });
    }
};

}  // namespace bistro::engagement
