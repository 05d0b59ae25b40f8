/*
 * Opens and closes the window's content and runs the matching call lists.
 */
#include "presentation/UIScreen.h"

namespace bistro::presentation {

using namespace bistro::platform;

bool UIScreen::IsShown() const {
    const SceneObject* c = content.Get();
    // Reads the content's own flag, so it can be true under an inactive parent.
    return c && c->activeSelf();
}

void UIScreen::Show() {
    if (SceneObject* c = content.Get()) c->SetActive(true);
    // Runs even if the content is unset or already active.
    onShow.Invoke();
}

void UIScreen::Hide() {
    if (platform::Animator* a = animator.Get()) {
        a->SetTrigger("Hide");
        return;
    }
    OnHidden();
}

void UIScreen::OnHidden() {
    if (SceneObject* c = content.Get()) c->SetActive(false);
    onHide.Invoke();
}

void UIScreen::OnCreated() {
    if (showEvent) Listen(showEvent->listener, &UIScreen::Show);
    if (hideEvent) Listen(hideEvent->listener, &UIScreen::Hide);
}

}  // namespace bistro::presentation
