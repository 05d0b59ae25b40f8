/*
 * Drives one bubble by switching its content object, writing the icon's sprite and the label's
 * text, and laying out icon and backing to suit. The layout is computed from the position and
 * scale recorded at creation, so OnCreated must run before the first SetText. Enabled popups also
 * enter a list held in the application's state, which other code can walk through Enabled.
 */
#include "customers/CustomerPopup.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

CustomerPopup::Statics& CustomerPopup::S() {
    return platform::Application::Current().State<Statics>();
}

const std::vector<platform::Ref<CustomerPopup>>& CustomerPopup::Enabled() {
    return S().enabled;
}

void CustomerPopup::OnCreated() {
    if (const platform::Image* i = icon.Get()) iconPosition_ = i->transform().localPosition();
    if (const platform::SceneObject* b = backing.Get()) backingScale_ = b->transform().localScale();
    SetIsActive(false);
}

void CustomerPopup::OnEnabled() {
    S().enabled.emplace_back(this);
}

void CustomerPopup::OnDisabled() {
    auto& list = S().enabled;
    // Also sweeps out references whose popup no longer exists, so the list does not gather dead
    // entries.
    list.erase(std::remove_if(
                   list.begin(), list.end(),
                   [this](const platform::Ref<CustomerPopup>& p) { return !p || p.Get() == this; }),
               list.end());
}

bool CustomerPopup::IsActive() const {
    const platform::SceneObject* c = content.Get();
    return c && c->activeSelf();
}

void CustomerPopup::SetIsActive(bool active) {
    if (platform::SceneObject* c = content.Get()) c->SetActive(active);
}

std::string CustomerPopup::Icon() const {
    const platform::Image* i = icon.Get();
    return i ? i->sprite : std::string();
}

void CustomerPopup::SetIcon(const std::string& sprite) {
    if (platform::Image* i = icon.Get()) i->sprite = sprite;
}

std::string CustomerPopup::Text() const {
    const platform::Text* t = text.Get();
    return t ? t->text : std::string();
}

void CustomerPopup::SetText(const std::string& value) {
    if (platform::Text* t = text.Get()) {
        t->text = value;
        t->sceneObject().SetActive(!value.empty());
    }
    // The layout is done before the event, so listeners find the bubble already in its new shape.
    Arrange(!value.empty());
    TextChanged.Raise(value);
}

void CustomerPopup::Arrange(bool withText) {
    // Starts from the recorded position, not the current one, so repeated calls do not push the
    // icon further: with an iconShift of 0.2 it sits 0.2 left of its origin however often the text
    // changes.
    if (platform::Image* i = icon.Get())
        i->transform().SetLocalPosition(iconPosition_ -
                                        glm::vec3(withText ? iconShift : 0.0f, 0.0f, 0.0f));
    if (platform::SceneObject* b = backing.Get()) {
        glm::vec3 scale = backingScale_;
        // A recorded width of 2 becomes 1.3 without a text; height and depth stay.
        if (!withText) scale.x *= kNarrowShare;
        b->transform().SetLocalScale(scale);
    }
}

glm::vec2 CustomerPopup::BubbleSize() const {
    const platform::SceneObject* b = backing.Get();
    if (!b) return glm::vec2(0.0f);
    // The lossy scale includes the parents' scale. A backing of 2 by 1 in the world gives a bubble
    // of 1.92 by 0.62.
    const glm::vec3 s = b->transform().lossyScale();
    return {s.x * kBackingWidthShare, s.y * kBackingHeightShare};
}

void CustomerPopup::Show(const std::string& sprite, const std::string& value) {
    // The text comes last because it raises TextChanged, when the content is already on and the
    // icon set.
    SetIsActive(true);
    SetIcon(sprite);
    SetText(value);
}

}  // namespace bistro::customers
