#pragma once
// Puts the panel on its object behind a PanelEvent while enabled; disabling or destroying it
// empties both of the event's slots.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "presentation/GameUIPanel.h"
#include "presentation/PanelEvent.h"

namespace bistro::presentation {

class UIPanelEventConnector : public platform::Component {
public:
    static constexpr const char* kClassName = "UIPanelEventConnector";

    PanelEvent* panelEvent = nullptr;

    GameUIPanel* Panel() const { return uiPanel_.Get(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("panelEvent", &UIPanelEventConnector::panelEvent);
    }

private:
    platform::Ref<GameUIPanel> uiPanel_;
};

}  // namespace bistro::presentation
