#pragma once
// A button that shows and hides a group of settings: the group starts hidden, and each
// click flips it.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::presentation {

class SettingBtn final : public platform::Component {
public:
    static constexpr const char* kClassName = "SettingBtn";

    platform::Ref<platform::SceneObject> content;

    void OnClick();
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &SettingBtn::content);
        b.Method("OnClick", &SettingBtn::OnClick);
    }
};

}  // namespace bistro::presentation
