#pragma once
// The bubble over a customer's head: what it waits for (an icon) on a backing and, when there
// is one, a count or a word beside it. While a text shows, the icon moves `iconShift` to the
// left and the backing is wide; without one the icon sits centred on a narrower backing.
#include <glm/glm.hpp>
#include <string>
#include <vector>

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
    // The share of the backing's quad its picture covers ("label_bubble": a pill with a tail).
    static constexpr float kBackingWidthShare = 0.96f;
    static constexpr float kBackingHeightShare = 0.62f;
    // The backing's width without a text, as a share of its width with one.
    static constexpr float kNarrowShare = 0.65f;

    platform::Ref<platform::SceneObject> content;  // shown or hidden as a whole
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::SceneObject> backing;  // may be empty
    float iconShift = 0.0f;                        // metres [Limit: >= 0]

    // After every write of the text, also of the same text (a count that changes twice in
    // one frame is still seen by a bubble animation).
    platform::Event<const std::string&> TextChanged;

    // Hides the content: a customer starts without a bubble.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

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

    // The world size of the drawn backing (a camera-facing quad); zero without one.
    glm::vec2 BubbleSize() const;
    // The enabled popups of the run, in the order they were enabled.
    static const std::vector<platform::Ref<CustomerPopup>>& Enabled();

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &CustomerPopup::content);
        b.Field("icon", &CustomerPopup::icon);
        b.Field("text", &CustomerPopup::text);
        b.Field("backing", &CustomerPopup::backing);
        b.Field("iconShift", &CustomerPopup::iconShift);
        b.Method("SetIsActive", &CustomerPopup::SetIsActive);
        b.Rule("iconShift", "must not be negative",
               [](const CustomerPopup& p) { return p.iconShift >= 0.0f; });
    }

private:
    struct Statics {
        std::vector<platform::Ref<CustomerPopup>> enabled;
    };
    static Statics& S();
    void Arrange(bool withText);

    glm::vec3 iconPosition_{0.0f};
    glm::vec3 backingScale_{1.0f};
};

}  // namespace bistro::customers
