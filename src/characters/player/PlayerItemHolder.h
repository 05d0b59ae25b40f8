#pragma once
// The cook's hands. Carrying can be switched off (in chef mode): the carried stack is then
// hidden, nothing more is accepted, and IsActiveChanged tells the hands pose and stations.
#include "characters/StaffItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class PlayerItemHolder : public StaffItemHolder {
public:
    static constexpr const char* kClassName = "PlayerItemHolder";

    bool IsActive() const override { return isActive_; }
    // Shows or hides the item stack object (the item parent, or the formation's object),
    // then raises IsActiveChanged.
    void SetIsActive(bool active);
    // False while carrying is off; otherwise the holder's own rule.
    bool CanAddItem(items::IItem* item) override;

    template <class B>
    static void Describe(B& b) {
        StaffItemHolder::Describe(b);
        b.Method("SetIsActive", &PlayerItemHolder::SetIsActive);
    }

private:
    bool isActive_ = true;
};

}  // namespace bistro::characters
