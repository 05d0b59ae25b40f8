#pragma once
// A popup window of the interface (a dialog): opened and closed by scene events or by code,
// reporting both to designer-wired lists. IsShown is whether its content is active.
//
// With an animator, Hide only starts the close animation (trigger "Hide"); the window stays
// visible, and onHide waits, until the animation calls OnHidden. Without one it closes at once.
#include "frame/events/GameEvent.h"
#include "platform/anim/Animator.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/SceneObject.h"

namespace bistro::presentation {

class UIScreen : public platform::Component {
public:
    static constexpr const char* kClassName = "UIScreen";

    platform::Ref<platform::SceneObject> content;
    frame::GameEvent* showEvent = nullptr;
    frame::GameEvent* hideEvent = nullptr;
    platform::CallList<> onShow;
    platform::CallList<> onHide;
    platform::Ref<platform::Animator> animator;

    bool IsShown() const;
    platform::Animator* Animator() const { return animator.Get(); }

    virtual void Show();
    virtual void Hide();
    // The end of closing: hides the content and runs onHide.
    void OnHidden();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &UIScreen::content);
        b.Field("showEvent", &UIScreen::showEvent);
        b.Field("hideEvent", &UIScreen::hideEvent);
        b.Field("onShow", &UIScreen::onShow);
        b.Field("onHide", &UIScreen::onHide);
        b.Field("animator", &UIScreen::animator);
        b.Method("Show", &UIScreen::Show);
        b.Method("Hide", &UIScreen::Hide);
        b.Method("OnHidden", &UIScreen::OnHidden);
    }
};

}  // namespace bistro::presentation
