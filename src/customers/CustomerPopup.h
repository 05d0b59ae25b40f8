#pragma once
// The bubble over a customer's head: what it waits for (an icon) and, when there is one, a
// count or a word under it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bistro::customers {

class CustomerPopup : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerPopup";

    platform::Ref<platform::SceneObject> content;  // shown or hidden as a whole
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;

    // After every write of the text, also of the same text (a count that changes twice in
    // one frame is still seen by a bubble animation).
    platform::Event<const std::string&> TextChanged;

    // Hides the content: a customer starts without a bubble.
    void OnCreated() override;

    bool IsActive() const;
    void SetIsActive(bool active);
    // The icon's sprite; empty without an icon.
    std::string Icon() const;
    void SetIcon(const std::string& sprite);
    // The label's text; empty without a label.
    std::string Text() const;
    // An empty text hides the label; any other shows it.
    void SetText(const std::string& value);
    // Shows the bubble with this icon and text in one go.
    void Show(const std::string& sprite, const std::string& value);

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &CustomerPopup::content);
        b.Field("icon", &CustomerPopup::icon);
        b.Field("text", &CustomerPopup::text);
        b.Method("SetIsActive", &CustomerPopup::SetIsActive);
    }
};

}  // namespace bistro::customers
