/*
 * Looks up the panel once at creation, then on each enable fills the event's show and hide slots
 * with callbacks to it.
 */
#include "presentation/UIPanelEventConnector.h"

#include "platform/core/Log.h"

namespace bistro::presentation {

void UIPanelEventConnector::OnCreated() {
    uiPanel_ = platform::Ref<GameUIPanel>(GetComponent<GameUIPanel>());
    if (!uiPanel_.Get())
        platform::Log::Warning("UIPanelEventConnector on {}: no panel on its object",
                               sceneObject().name());
}

void UIPanelEventConnector::OnEnabled() {
    // With no event assigned the component stays idle.
    if (!panelEvent) return;
    // Through the handle: the panel may go before the event is next raised.
    platform::Ref<GameUIPanel> panel = uiPanel_;
    // The handle is captured by value, so the callback does not reach back into this connector,
    // and a vanished panel makes it do nothing.
    panelEvent->RegisterShowListener([panel] {
        if (GameUIPanel* p = panel.Get()) p->Show();
    });
    panelEvent->RegisterHideListener([panel] {
        if (GameUIPanel* p = panel.Get()) p->Hide();
    });
}

void UIPanelEventConnector::OnDisabled() {
    if (panelEvent) panelEvent->Clear();
}

void UIPanelEventConnector::OnDestroyed() {
    if (panelEvent) panelEvent->Clear();
}

}  // namespace bistro::presentation
