#pragma once
// A full panel of the interface (the start panel, the game-play panel). Open panels are
// counted by GameUIPanelsManager so that other code can tell whether any is open; popups
// (IsPopup) are not counted. Show and Hide act only while the panel's object is active in
// the scene, and only on a change: showing a shown panel does nothing.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace bistro::presentation {

class GameUIPanel : public platform::Component {
public:
    static constexpr const char* kClassName = "GameUIPanel";

    platform::Ref<platform::SceneObject> content;
    platform::Event<> OpenedEvent;
    platform::Event<> ClosedEvent;

    bool IsActive() const { return isActive_; }

    virtual bool IsPopup() const { return false; }
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Show();
    virtual void Hide();

    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &GameUIPanel::content);
        b.Method("Show", &GameUIPanel::Show);
        b.Method("Hide", &GameUIPanel::Hide);
    }

private:
    bool isActive_ = false;
};

}  // namespace bistro::presentation
