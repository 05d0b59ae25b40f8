#pragma once
// The older single cash label: the player's Cash value as a plain decimal integer, kept
// up to date from the value's notifications.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/Text.h"

namespace bistro::economy {

class CashUIManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CashUIManager";

    platform::Ref<platform::Text> amountTxt;

    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("amountTxt", &CashUIManager::amountTxt);
    }

private:
    void Show(int value);

    bool listening_ = false;
};

}  // namespace bistro::economy
