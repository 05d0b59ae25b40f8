#pragma once
// Keeps an interface toggle's state in the preference store under a designer key (bool
// convention). At first activation the toggle takes the stored state (defaultValue when
// none) and its listeners hear it, so whatever the toggle drives starts in step.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Toggle.h"

namespace bistro::presentation {

class ToggleManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "ToggleManager";

    std::string key;
    bool defaultValue = false;
    platform::Ref<platform::Toggle> toggle;

    // Forgets the stored state and shows the default.
    void SetToDefaultValue();

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("key", &ToggleManager::key);
        b.Field("defaultValue", &ToggleManager::defaultValue);
        b.Field("toggle", &ToggleManager::toggle);
        b.Method("SetToDefaultValue", &ToggleManager::SetToDefaultValue);
        b.Rule("key", "must not be empty", [](const ToggleManager& m) { return !m.key.empty(); });
        b.Rule("toggle", "must name the toggle it keeps",
               [](const ToggleManager& m) { return static_cast<bool>(m.toggle); });
    }

private:
    void Store(bool value);
};

}  // namespace bistro::presentation
