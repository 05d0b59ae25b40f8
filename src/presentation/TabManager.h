#pragma once
// Tabs: selecting index i marks tab button i selected and shows contents[i], hiding the
// other contents. startTabIndex (when not negative) is selected when the manager is
// created, defaultTabIndex (when not negative) every time it is enabled.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/SceneObject.h"
#include "presentation/TabButton.h"

namespace bistro::presentation {

class TabManager : public platform::Component {
public:
    static constexpr const char* kClassName = "TabManager";

    std::vector<platform::Ref<TabButton>> tabButtons;
    std::vector<platform::Ref<platform::SceneObject>> contents;
    int startTabIndex = 0;     // tab index; below 0: none [Limit: < tab count]
    int defaultTabIndex = -1;  // tab index; below 0: none [Limit: < tab count]

    int TabIndex() const { return tabIndex_; }
    // Indices outside the buttons and contents select nothing there but are still stored.
    void SelectTab(int index);

    void OnCreated() override;
    void OnEnabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("tabButtons", &TabManager::tabButtons);
        b.Field("contents", &TabManager::contents);
        b.Field("startTabIndex", &TabManager::startTabIndex);
        b.Field("defaultTabIndex", &TabManager::defaultTabIndex);
        b.Method("SelectTab", &TabManager::SelectTab);
    }

private:
    int tabIndex_ = -1;
};

}  // namespace bistro::presentation
