/*
 * Drives a bubble through three handles, each of which may be empty: getters then return false or
 * an empty string, and setters skip the write. Show switches the content on and then goes through
 * the same setters, so it also raises TextChanged.
 */
#include "customers/CustomerPopup.h"

namespace bistro::customers {

void CustomerPopup::OnCreated() {
    SetIsActive(false);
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
    // Raised outside the check, so listeners get the value even without a label.
    TextChanged.Raise(value);
}

void CustomerPopup::Show(const std::string& sprite, const std::string& value) {
    SetIsActive(true);
    SetIcon(sprite);
    SetText(value);
}

}  // namespace bistro::customers
