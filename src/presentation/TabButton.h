#pragma once
// One tab of a TabManager. Its Click (wired from a button, or called) reports its index;
// selection shows in its image's sprite when spriteAnimation is on.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"

namespace bistro::presentation {

class TabButton : public platform::Component {
public:
    static constexpr const char* kClassName = "TabButton";

    platform::Event<int> onClick;
    platform::Ref<platform::Image> image;
    bool spriteAnimation = false;
    std::string selectedSprite;
    std::string unselectedSprite;

    int Index() const { return index_; }
    bool IsSelected() const { return isSelected_; }
    void SetIndex(int index) { index_ = index; }
    void SetSelected(bool selected);
    void Click() { onClick.Raise(index_); }

    template <class B>
    static void Describe(B& b) {
        b.Field("image", &TabButton::image);
        b.Field("spriteAnimation", &TabButton::spriteAnimation);
        b.Field("selectedSprite", &TabButton::selectedSprite);
        b.Field("unselectedSprite", &TabButton::unselectedSprite);
        b.Method("Click", &TabButton::Click);
    }

private:
    int index_ = -1;
    bool isSelected_ = false;
};

}  // namespace bistro::presentation
