/*
 * Opens and closes the content object, with closing split in two: Hide begins it and OnHidden
 * completes it.
 */
#include "presentation/UIScreen.h"

namespace bistro::presentation {

using namespace bistro::platform;

bool UIScreen::IsShown() const {
    const SceneObject* c = content.Get();
    return c && c->activeSelf();
}

void UIScreen::Show() {
    if (SceneObject* c = content.Get()) c->SetActive(true);
    onShow.Invoke();
}

void UIScreen::Hide() {
    if (platform::Animator* a = animator.Get()) {
        // Returning here leaves the content active; calling OnHidden now would cut the close
        // animation short.
        a->SetTrigger("Hide");
        return;
    }
    OnHidden();
}

void UIScreen::OnHidden() {
    if (SceneObject* c = content.Get()) c->SetActive(false);
    onHide.Invoke();
}

// Listening lasts from creation to destruction and is not tied to enabling; both events are
// optional.
void UIScreen::OnCreated() {
    if (showEvent) showEvent->RegisterListener(this, &UIScreen::Show);
    if (hideEvent) hideEvent->RegisterListener(this, &UIScreen::Hide);
}

void UIScreen::OnDestroyed() {
    if (showEvent) showEvent->UnRegisterListener(this, &UIScreen::Show);
    if (hideEvent) hideEvent->UnRegisterListener(this, &UIScreen::Hide);
}

}  // namespace bistro::presentation
