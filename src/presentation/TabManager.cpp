/*
 * Keeps tab buttons and contents in step with one selected index, whether it comes from a click,
 * the start or default index, or a direct call.
 */
#include "presentation/TabManager.h"

namespace bistro::presentation {

void TabManager::OnCreated() {
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        // An empty slot is skipped but still uses up its index.
        if (TabButton* b = tabButtons[i].Get()) {
            b->SetIndex(static_cast<int>(i));
            Listen(b->onClick, &TabManager::SelectTab);
        }
    }
    if (startTabIndex >= 0) SelectTab(startTabIndex);
}

void TabManager::OnEnabled() {
    if (defaultTabIndex >= 0) SelectTab(defaultTabIndex);
}

void TabManager::SelectTab(int index) {
    tabIndex_ = index;
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (TabButton* b = tabButtons[i].Get()) b->SetSelected(static_cast<int>(i) == index);
    }
    // Looped separately because the lists may differ in length: with three buttons and two
    // contents, index 2 selects the last button and hides both contents.
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (platform::SceneObject* c = contents[i].Get())
            c->SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace bistro::presentation
