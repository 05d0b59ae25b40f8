/*
 * Copies the Cash value into a label, once on first activation and then on each notification until
 * destruction.
 */
#include "economy/display/CashUIManager.h"

#include <string>

#include "frame/events/Cash.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::economy {

void CashUIManager::OnFirstActivated() {
    if (!frame::Cash::ResourceObject()) {
        platform::Log::Warning("CashUIManager \"{}\": no Cash value to show", sceneObject().name());
        return;
    }
    Show(frame::Cash::Value());
    frame::Cash::Register(this, &CashUIManager::Show);
    listening_ = true;
}

void CashUIManager::OnDestroyed() {
    // Undoes only a registration that was made: listening_ stays false when there was no Cash
    // value at activation.
    if (listening_ && frame::Cash::ResourceObject())
        frame::Cash::UnRegister(this, &CashUIManager::Show);
    listening_ = false;
}

void CashUIManager::Show(int value) {
    if (platform::Text* label = amountTxt.Get()) label->SetText(std::to_string(value));
}

}  // namespace bistro::economy
